// The analysis board's row under the board: for every column what playing
// there is worth for the side to move ("winst 7", "gelijkspel", "verlies 12"),
// coloured by outcome, "…" while it is still being searched, nothing for a
// full column. It lines up with the board above it as long as both are as wide.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "engine/analysis.h"
#include "engine/position.h"

class TAnalysisRow : public QWidget {
  Q_OBJECT

 public:
  enum class TTone { None, Pending, Win, Draw, Loss, Unknown };

  explicit TAnalysisRow(QWidget* parent = nullptr);

  // Nothing in any column.
  void Clear();
  // Position p is being searched: "…" under every column that can be played.
  void Expect(const vk::engine::Position& p);
  // One column's value, as AnalyzeColumns reports it for the position given to Expect.
  void Show(const vk::engine::ColumnValue& value);

  QString CellText(int column) const { return cells_[column - 1].text; }
  TTone CellTone(int column) const { return cells_[column - 1].tone; }

  // A column's value in words, for the side to move in p.
  static QString ValueText(const vk::engine::ColumnValue& value, const vk::engine::Position& p);
  static TTone ToneOf(const vk::engine::ColumnValue& value);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Cell {
    QString text;
    TTone tone = TTone::None;
  };
  std::array<Cell, vk::engine::kColumns> cells_;
  vk::engine::Position position_;
};
