// The players of the recorded games the review and the coach are tested on:
// Anna first in yellow, Bert second in red, on the classic board.
#pragma once

#include "app/reviewdialog.h"

inline TReviewDialog::Players TwoNames() {
  TReviewDialog::Players p;
  p.firstName = "Anna";
  p.secondName = "Bert";
  p.firstColour = 0x0000FFFF;
  p.secondColour = 0x000000FF;
  p.boardColour = 0x00FF0000;
  p.holeColour = 0x00FFFFFF;
  return p;
}
