// The receiver's stream parser: packets cut anywhere by read boundaries,
// damaged data, and the size limit.
#include <QtTest>

#include "net/packetstream.h"

namespace {

std::string bytes(const QByteArray& hex) { return QByteArray::fromHex(hex).toStdString(); }

// The parameters are ordered by how often a test sets them, not as in TDataPacket.
// makePacket(pkName, "Ann", 0, 1, 1234) means Column 0, Sender 1, Socket 1234.
TDataPacket makePacket(int32_t kind, std::string text = {}, int32_t column = 0, int32_t sender = 0,
                       int32_t socket = 0) {
  return TDataPacket{sender, kind, socket, std::move(text), column};
}

// The Text is shown as hex, so nul and 8-bit bytes stay readable and no percent sign can disturb
// the later arg() calls. ChatHoi becomes {0 3 0 [686f69] 0}.
QString describe(const TDataPacket& p) {
  return QStringLiteral("{%1 %2 %3 [%4] %5}")
      .arg(p.Sender)
      .arg(p.Kind)
      .arg(p.Socket)
      .arg(QString::fromLatin1(QByteArray::fromStdString(p.Text).toHex()))
      .arg(p.Column);
}

// Comparing lists of these strings lets QCOMPARE name the first packet that differs and print its
// fields.
QStringList describe(const std::vector<TDataPacket>& packets) {
  QStringList list;
  for (const TDataPacket& p : packets) list << describe(p);
  return list;
}

// The wire bytes of p without its list end.
std::string withoutListEnd(const TDataPacket& p) {
  std::string wire = EncodePacket(p);
  // The list end is the single byte 00 at the very end, so dropping one byte leaves a packet that
  // is complete up to its Column.
  wire.pop_back();
  return wire;
}

std::string textOf(std::size_t size) {
  std::string text(size, '\0');
  // The value wraps after 255, so a text of 300 bytes holds 0 to 255 and then 0 to 43. It contains
  // each marker value, which catches a parser that looks for packet borders inside a text.
  for (std::size_t i = 0; i < size; ++i) text[i] = char(i);
  return text;
}

const TDataPacket Move4 = makePacket(pkMove, {}, 4);
const TDataPacket ChatHoi = makePacket(pkChat, "hoi");

}  // namespace

// Each test feeds bytes to a PacketStream and watches three things: which packets are appended, in
// which read they arrive, and how many bytes stay buffered. The rows fix the rule for bad data:
// the rest of the current read is dropped together with what was held, and parsing starts afresh
// with the next read. Packets completed before the damage stay delivered.
class TestPacketStream : public QObject {
  Q_OBJECT

 private slots:
  void everySplit_data();
  void everySplit();
  void feeds_data();
  void feeds();
  void sizeLimit_data();
  void sizeLimit();
  void resetDropsUnfinishedPacket();
};

// Each packet's wire bytes and the packet it must become.
void TestPacketStream::everySplit_data() {
  QTest::addColumn<QList<QByteArray>>("wires");
  QTest::addColumn<std::vector<TDataPacket>>("packets");

  // Between them these packets use both string forms and all three integer widths: 300 bytes need
  // marker 0C, Sender 100000 needs marker 04, and Socket -200 needs marker 03. Cuts therefore fall
  // inside each kind of value.
  const std::vector<TDataPacket> mixed = {
      Move4,
      ChatHoi,
      makePacket(pkChat, textOf(300)),
      makePacket(pkName, "Ann", 0, 1, 1234),
      makePacket(pkMove, {}, 7, 100000, -200),
      makePacket(pkNewGame),
      makePacket(pkChat, {}),
      makePacket(pkQuit, {}, -1),
  };
  QList<QByteArray> wires;
  for (const TDataPacket& p : mixed) wires << QByteArray::fromStdString(EncodePacket(p));
  QTest::newRow("mixed kinds as written") << wires << mixed;

  // The first wire is Sender 1 as int32, Kind 3 as int16, Socket 0, Text "hi" with a long length
  // and Column 5 as int32. The second is an ordinary move, which shows that the parser is aligned
  // again after the wide one.
  QTest::newRow("wide forms as a sender may choose")
      << QList<QByteArray>{QByteArray::fromHex("01 0C 08 00 00 00 56 4B 49 4E 31 30 30 30 04 01 00 00 00 03 03 00"
                                               "02 00 0C 02 00 00 00 68 69 04 05 00 00 00 00"),
                           QByteArray::fromHex("01 06 08 56 4B 49 4E 31 30 30 30 02 00 02 00 02 00 06 00 02 04 00")}
      << std::vector<TDataPacket>{makePacket(pkChat, "hi", 5, 1), Move4};
}

void TestPacketStream::everySplit() {
  QFETCH(QList<QByteArray>, wires);
  QFETCH(std::vector<TDataPacket>, packets);
  std::string wire;
  for (const QByteArray& w : wires) wire += w.toStdString();
  const std::size_t n = wire.size();

  // Every way to cut the bytes into three reads, empty reads included.
  for (std::size_t i = 0; i <= n; ++i) {
    // Starting j at i makes the middle read empty when they are equal. Together the loops try (n +
    // 1)(n + 2) / 2 pairs of cuts.
    for (std::size_t j = i; j <= n; ++j) {
      // A new stream for each pair, so that bytes left over from one cut cannot affect the next.
      PacketStream stream;
      std::vector<TDataPacket> out;
      stream.feed(wire.data(), i, out);
      stream.feed(wire.data() + i, j - i, out);
      stream.feed(wire.data() + j, n - j, out);
      // The description is built after a mismatch and not on each pass, because the loop body runs
      // many thousands of times.
      if (out != packets || stream.buffered() != 0)
        QFAIL(qPrintable(QStringLiteral("cut at %1 and %2: got %3, %4 bytes held")
                             .arg(i)
                             .arg(j)
                             .arg(describe(out).join(' '))
                             .arg(stream.buffered())));
    }
  }

  // Byte by byte, each packet arrives as soon as its Column is complete, ahead
  // of its list end.
  PacketStream stream;
  // Starts empty again, since the counts checked below are totals from the first byte on.
  std::vector<TDataPacket> out;
  std::size_t end = 0;
  for (qsizetype k = 0; k < wires.size(); ++k) {
    const std::size_t begin = end;
    end += std::size_t(wires[k].size());
    for (std::size_t pos = begin; pos < end; ++pos) {
      // Checked before the byte at pos is fed. For a move of 22 bytes the count must still be k
      // before each of the first 21 and k + 1 before the last, which is the list end.
      QCOMPARE(out.size(), std::size_t(k) + (pos == end - 1 ? 1 : 0));
      stream.feed(&wire[pos], 1, out);
    }
  }
  QCOMPARE(describe(out), describe(packets));
  QCOMPARE(stream.buffered(), std::size_t{0});
}

// Reads fed one after another: how many packets each one completes, and all
// packets delivered in order. Every case ends with nothing held.
void TestPacketStream::feeds_data() {
  QTest::addColumn<QList<QByteArray>>("reads");
  // One entry per read, in the same order. feeds() indexes it by read number, so both lists must
  // have the same length.
  QTest::addColumn<QList<int>>("counts");
  QTest::addColumn<std::vector<TDataPacket>>("packets");

  const auto raw = [](const std::string& s) { return QByteArray::fromStdString(s); };
  const std::string move = EncodePacket(Move4);
  const std::string chat = EncodePacket(ChatHoi);
  // Move4 with the tag in lower case, 76 6B 69 6E for "vkin". Everything else is valid, so the tag
  // alone decides.
  const std::string foreign = bytes("01 06 08 76 6B 69 6E 31 30 30 30 02 00 02 00 02 00 06 00 02 04 00");
  // A chat up to its Text, so that the next bytes are its Column.
  const std::string chatUpToText = bytes("01 06 08 56 4B 49 4E 31 30 30 30 02 00 02 03 02 00 06 03 68 6F 69");
  // Ends right before the Text, so that a row can append a string header of its own.
  const std::string chatUpToSocket = bytes("01 06 08 56 4B 49 4E 31 30 30 30 02 00 02 03 02 00");

  // The chat is delivered, then the foreign tag ends the read. The move behind it is lost too,
  // although it is intact.
  QTest::newRow("foreign tag after a valid chat")
      << QList<QByteArray>{raw(chat + foreign + move)} << QList<int>{1} << std::vector<TDataPacket>{ChatHoi};
  // The first read stops after three of the eight tag bytes, which are held. The second completes
  // the tag, and the move in that same read is dropped with it. The third read starts clean.
  QTest::newRow("foreign tag cut by a read, then a later read")
      << QList<QByteArray>{raw(chat + foreign.substr(0, 6)), raw(foreign.substr(6) + move), raw(move)}
      << QList<int>{1, 0, 1} << std::vector<TDataPacket>{ChatHoi, Move4};
  // Marker 02 cannot open a packet. The parser does not search ahead for the next 01, so both good
  // packets are dropped.
  QTest::newRow("first byte not list begin") << QList<QByteArray>{raw(bytes("02 00") + move + chat)} << QList<int>{0}
                                             << std::vector<TDataPacket>{};
  QTest::newRow("list end first, then a later read")
      << QList<QByteArray>{raw(bytes("00") + move), raw(move)} << QList<int>{0, 1} << std::vector<TDataPacket>{Move4};
  // Move4 counts as soon as its Column is read. The extra integer stands where the list end
  // belongs, so the chat after it is dropped, but the move is not taken back.
  QTest::newRow("extra integer before the list end")
      << QList<QByteArray>{raw(withoutListEnd(Move4) + bytes("02 05 00") + chat)} << QList<int>{1}
      << std::vector<TDataPacket>{Move4};
  // Here the 00 comes where the Column is due. The packet is incomplete, so neither it nor the
  // move behind it arrives.
  QTest::newRow("column missing") << QList<QByteArray>{raw(chatUpToText + bytes("00") + move)} << QList<int>{0}
                                  << std::vector<TDataPacket>{};
  // The stream must remember across reads that a list end is still owed. Taken as the start of a
  // new packet, the 00 would cost the chat.
  QTest::newRow("list end in the next read")
      << QList<QByteArray>{raw(withoutListEnd(Move4)), raw(bytes("00") + chat)} << QList<int>{1, 1}
      << std::vector<TDataPacket>{Move4, ChatHoi};
  // The owed list end completes no new packet, so the middle read counts 0.
  QTest::newRow("list end alone in the next read")
      << QList<QByteArray>{raw(withoutListEnd(Move4)), raw(bytes("00")), raw(chat)} << QList<int>{1, 0, 1}
      << std::vector<TDataPacket>{Move4, ChatHoi};
  QTest::newRow("wrong list end, then a later read")
      << QList<QByteArray>{raw(withoutListEnd(Move4) + bytes("07") + chat), raw(chat)} << QList<int>{1, 1}
      << std::vector<TDataPacket>{Move4, ChatHoi};
  // The second read begins with 01 where 00 is owed, so the whole chat is dropped. The third read
  // must then be parsed as a new packet, with no list end expected any more.
  QTest::newRow("wrong list end in the next read")
      << QList<QByteArray>{raw(withoutListEnd(Move4)), raw(chat), raw(move)} << QList<int>{1, 0, 1}
      << std::vector<TDataPacket>{Move4, Move4};
  // The length 0x80000000 is refused at once. A stream that waited for the text would swallow the
  // move in the next read.
  QTest::newRow("text length 2 GiB, then a later read")
      << QList<QByteArray>{raw(chatUpToSocket + bytes("0C 00 00 00 80") + "abc"), raw(move)} << QList<int>{0, 1}
      << std::vector<TDataPacket>{Move4};
  QTest::newRow("text length FF FF FF FF, then a later read")
      << QList<QByteArray>{raw(chatUpToSocket + bytes("0C FF FF FF FF")), raw(move)} << QList<int>{0, 1}
      << std::vector<TDataPacket>{Move4};
  // PacketReader accepts this length and asks for more data, so here it is the size limit of the
  // stream that must reject the packet before any text arrives.
  QTest::newRow("text length 2 GiB - 1, then a later read")
      << QList<QByteArray>{raw(chatUpToSocket + bytes("0C FF FF FF 7F")), raw(move)} << QList<int>{0, 1}
      << std::vector<TDataPacket>{Move4};
  // The first read holds two of the four length bytes, which is not damage yet. The next two
  // complete 0x80000000, and the move in that same read goes with it.
  QTest::newRow("tag length 2 GiB cut by a read")
      << QList<QByteArray>{raw(bytes("01 0C 00 00")), raw(bytes("00 80") + move), raw(move)} << QList<int>{0, 0, 1}
      << std::vector<TDataPacket>{Move4};
  // A tag longer than ours is foreign as soon as its length is known: the
  // stream must not swallow the good packets that follow while it waits.
  QTest::newRow("long tag length, then a later read")
      << QList<QByteArray>{raw(bytes("01 0C 00 00 0F 00 41 42")), raw(move)} << QList<int>{0, 1}
      << std::vector<TDataPacket>{Move4};
  // Nine is one more than the length of our tag. The bytes of the move could fill such a tag, so
  // the refusal must come from the length and not from the contents.
  QTest::newRow("tag of nine bytes") << QList<QByteArray>{raw(bytes("01 06 09 56 4B") + move), raw(move)}
                                     << QList<int>{0, 1} << std::vector<TDataPacket>{Move4};
  // An empty read must neither deliver anything nor disturb what follows it.
  QTest::newRow("empty reads") << QList<QByteArray>{QByteArray(), raw(move), QByteArray()} << QList<int>{0, 1, 0}
                               << std::vector<TDataPacket>{Move4};
}

void TestPacketStream::feeds() {
  QFETCH(QList<QByteArray>, reads);
  QFETCH(QList<int>, counts);
  QFETCH(std::vector<TDataPacket>, packets);
  PacketStream stream;
  std::vector<TDataPacket> out;
  for (qsizetype i = 0; i < reads.size(); ++i) {
    const std::size_t before = out.size();
    stream.feed(reads[i].constData(), std::size_t(reads[i].size()), out);
    // Counts per read, because the totals alone would not show a packet that came one read late.
    QCOMPARE(int(out.size() - before), counts[i]);
  }
  QCOMPARE(describe(out), describe(packets));
  QCOMPARE(stream.buffered(), std::size_t{0});
}

// A chat of `oversize` bytes more than MaxPacketBytes, fed in reads of `chunk`
// bytes (0: all at once), then a move in a read of its own.
void TestPacketStream::sizeLimit_data() {
  QTest::addColumn<int>("oversize");
  QTest::addColumn<bool>("wideColumn");
  QTest::addColumn<int>("chunk");
  QTest::addColumn<bool>("delivered");
  QTest::newRow("exactly the limit, at once") << 0 << false << 0 << true;
  QTest::newRow("exactly the limit, 1460-byte reads") << 0 << false << 1460 << true;
  QTest::newRow("exactly the limit, byte by byte") << 0 << false << 1 << true;
  QTest::newRow("one byte over, at once") << 1 << false << 0 << false;
  QTest::newRow("one byte over, 1460-byte reads") << 1 << false << 1460 << false;
  QTest::newRow("one byte over, byte by byte") << 1 << false << 1 << false;
  // The text is as long as in the rows at exactly the limit. Three extra Column bytes make the
  // packet too big, so a check on the text length alone would let it pass.
  QTest::newRow("over by a wide Column only, at once") << 3 << true << 0 << false;
  QTest::newRow("over by a wide Column only, byte by byte") << 3 << true << 1 << false;
  // The packet is given up long before its last byte. Later reads start inside the text with 'x',
  // which is not a list begin, so each is dropped on its own.
  QTest::newRow("far over, 1460-byte reads") << 100000 << false << 1460 << false;
}

void TestPacketStream::sizeLimit() {
  QFETCH(int, oversize);
  QFETCH(bool, wideColumn);
  QFETCH(int, chunk);
  QFETCH(bool, delivered);
  // Everything but the text takes 25 bytes with a text in the long form.
  const std::size_t size = PacketStream::MaxPacketBytes + std::size_t(oversize);
  // The 25 bytes are 1 for the list begin, 10 for the tag, 6 for three integers, 5 for the text
  // header, 2 for the Column and 1 for the list end. A wide Column takes 3 more, and the text
  // shrinks by as many.
  const TDataPacket big = makePacket(pkChat, std::string(size - 25 - (wideColumn ? 3 : 0), 'x'));
  std::string wire = EncodePacket(big);
  // The wire ends in 02 00 00: the Column and the list end. Replacing the first two of these bytes
  // by five turns the Column into an int32 0 and keeps the list end.
  if (wideColumn) wire.replace(wire.size() - 3, 2, bytes("04 00 00 00 00"));
  // Guards the sum above. If the limit were so small that the text took the short form, the header
  // would be 2 bytes and the rows would no longer hit the limit exactly.
  QCOMPARE(wire.size(), size);

  PacketStream stream;
  std::vector<TDataPacket> out;
  // Chunk 0 becomes one step over the whole wire. It must not stay 0, or the loop below would not
  // advance.
  const std::size_t step = chunk ? std::size_t(chunk) : wire.size();
  std::size_t mostHeld = 0;
  for (std::size_t pos = 0; pos < wire.size(); pos += step) {
    stream.feed(wire.data() + pos, std::min(step, wire.size() - pos), out);
    mostHeld = std::max(mostHeld, stream.buffered());
  }
  // Measured after each feed, so an oversized packet must be dropped before the buffer grows past
  // the limit, not when the packet is complete.
  QVERIFY(mostHeld <= PacketStream::MaxPacketBytes);
  const std::string move = EncodePacket(Move4);
  // The move comes in a read of its own, because a drop takes the rest of its read along.
  stream.feed(move.data(), move.size(), out);

  std::vector<TDataPacket> expected;
  if (delivered) expected.push_back(big);
  expected.push_back(Move4);
  QCOMPARE(out.size(), expected.size());
  QVERIFY(out == expected);
  QCOMPARE(stream.buffered(), std::size_t{0});
}

void TestPacketStream::resetDropsUnfinishedPacket() {
  const std::string chat = EncodePacket(ChatHoi);
  const std::string move = EncodePacket(Move4);
  PacketStream stream;
  std::vector<TDataPacket> out = {ChatHoi};  // feed appends; what is there stays
  // The first 20 of 25 bytes reach up to the "h" of the Text, so the stream holds a packet with a
  // valid tag and a text cut short.
  stream.feed(chat.data(), 20, out);
  QVERIFY(stream.buffered() > 0);
  stream.reset();
  QCOMPARE(stream.buffered(), std::size_t{0});
  // The remaining bytes begin with 6F, the "o" of the Text. After the reset this is no list begin,
  // so the read is dropped. Without the reset it would complete the chat, and out would hold three
  // packets.
  stream.feed(chat.data() + 20, chat.size() - 20, out);
  stream.feed(move.data(), move.size(), out);
  QCOMPARE(describe(out), describe(std::vector<TDataPacket>{ChatHoi, Move4}));
}

QTEST_APPLESS_MAIN(TestPacketStream)
#include "tst_packetstream.moc"
