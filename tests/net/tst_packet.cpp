// The packet codec: values as written and as read, the two worked packets,
// and the ways a read fails.
#include <QtTest>

#include "net/packet.h"
#include "net/packetstream.h"

namespace {

// Spaces in the hex are skipped, so wires can be written as separated pairs. The std::string keeps
// its own length, and 00 bytes inside a packet survive.
std::string bytes(const QByteArray& hex) { return QByteArray::fromHex(hex).toStdString(); }

// Gives lower-case pairs such as "01 06 08", while the rows use upper case. Expected bytes must
// therefore pass through bytes() and hexOf() as well before the two sides can be compared.
QByteArray hexOf(const std::string& s) { return QByteArray::fromStdString(s).toHex(' '); }

}  // namespace

// Qt Test runs each slot once per row of the table that its _data slot fills. The names and types
// in QFETCH must match those in addColumn. The slots go from single values (WriteInteger,
// WriteString and PacketReader) up to whole packets (EncodePacket and PacketStream), so a fault in
// a value form shows up in the lower tests first.
class TestPacket : public QObject {
  Q_OBJECT

 private slots:
  void workedExamples_data();
  void workedExamples();
  void integerAsWritten_data();
  void integerAsWritten();
  void integerAsRead_data();
  void integerAsRead();
  void stringAsWritten_data();
  void stringAsWritten();
  void stringAsRead_data();
  void stringAsRead();
  void readFailure_data();
  void readFailure();
  void foreignTag_data();
  void foreignTag();
  void onePacketBuffer_data();
  void onePacketBuffer();
};

void TestPacket::workedExamples_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("column");
  QTest::addColumn<QByteArray>("wire");
  // The bytes in order: 01 opens the list, 06 08 and eight bytes are the tag VKIN1000, three times
  // 02 00 gives Sender, Kind and Socket 0, 06 00 is the empty Text, 02 04 is Column 4, and 00
  // closes the list. That makes 22 bytes.
  QTest::newRow("move in column 4") << int(pkMove) << QByteArray() << 4
                                    << QByteArray("01 06 08 56 4B 49 4E 31 30 30 30 02 00 02 00 02 00 06 00 02 04 00");
  // Here Kind is 02 03, and the Text is 06 03 followed by the three bytes of "hoi", which brings
  // the packet to 25 bytes.
  QTest::newRow("chat hoi") << int(pkChat) << QByteArray("hoi") << 0
                            << QByteArray("01 06 08 56 4B 49 4E 31 30 30 30 02 00 02 03 02 00 06 03 68 6F 69 02 00 00");
}

void TestPacket::workedExamples() {
  QFETCH(int, kind);
  QFETCH(QByteArray, text);
  QFETCH(int, column);
  QFETCH(QByteArray, wire);
  // Sender and Socket keep their defaults. Both rows expect them on the wire as 02 00, so a
  // default other than 0 would fail here.
  TDataPacket p;
  p.Kind = kind;
  p.Text = text.toStdString();
  p.Column = column;
  const std::string encoded = EncodePacket(p);
  // Comparing the bytes before decoding matters: a writer and a reader that share the same mistake
  // would still agree with each other in the round trip below.
  QCOMPARE(hexOf(encoded), hexOf(bytes(wire)));

  PacketStream stream;
  std::vector<TDataPacket> out;
  stream.feed(encoded.data(), encoded.size(), out);
  QCOMPARE(out.size(), std::size_t{1});
  QVERIFY(out[0] == p);
}

// Narrowest forms; each is also read back to the same value.
void TestPacket::integerAsWritten_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QByteArray>("wire");
  QTest::newRow("0") << 0 << QByteArray("02 00");
  QTest::newRow("-1") << -1 << QByteArray("02 FF");
  QTest::newRow("127") << 127 << QByteArray("02 7F");
  // 127 is the last value that fits one signed byte. 128 moves to marker 03 with two bytes, low
  // byte first, so 0x0080 becomes 80 00.
  QTest::newRow("128") << 128 << QByteArray("03 80 00");
  QTest::newRow("-128") << -128 << QByteArray("02 80");
  // -129 is 0xFF7F in 16 bits and goes out as 7F FF, while -128 still fits the one-byte form as
  // 80.
  QTest::newRow("-129") << -129 << QByteArray("03 7F FF");
  QTest::newRow("32767") << 32767 << QByteArray("03 FF 7F");
  // 32768 is one above the int16 maximum. It takes marker 04, and 0x00008000 is sent low byte
  // first as 00 80 00 00.
  QTest::newRow("32768") << 32768 << QByteArray("04 00 80 00 00");
  QTest::newRow("-32768") << -32768 << QByteArray("03 00 80");
  QTest::newRow("-32769") << -32769 << QByteArray("04 FF 7F FF FF");
  QTest::newRow("int32 max") << INT32_MAX << QByteArray("04 FF FF FF 7F");
  QTest::newRow("int32 min") << INT32_MIN << QByteArray("04 00 00 00 80");
}

void TestPacket::integerAsWritten() {
  QFETCH(int, value);
  QFETCH(QByteArray, wire);
  std::string written;
  WriteInteger(written, value);
  QCOMPARE(hexOf(written), hexOf(bytes(wire)));

  PacketReader reader(written);
  // No row uses 12345, so a reader that returned Ok without storing a value would fail the
  // comparison.
  int32_t read = 12345;
  QCOMPARE(reader.readInteger(read), ReadResult::Ok);
  QCOMPARE(read, value);
  // The position must be at the end of the bytes: 2, 3 or 5 for the three integer forms, marker
  // included.
  QCOMPARE(reader.position(), written.size());
}

// Forms a sender may use although they are not the narrowest.
void TestPacket::integerAsRead_data() {
  QTest::addColumn<QByteArray>("wire");
  QTest::addColumn<int>("value");
  // FF 00 is 0x00FF. The sign comes from the whole 16-bit value and not from its low byte, so this
  // is 255 and not -1.
  QTest::newRow("int16 255") << QByteArray("03 FF 00") << 255;
  QTest::newRow("int16 1") << QByteArray("03 01 00") << 1;
  // Here the top bit of the 16-bit value is set, so it has to be sign-extended to 32 bits. Without
  // that the result would be 65535.
  QTest::newRow("int16 -1") << QByteArray("03 FF FF") << -1;
  QTest::newRow("int32 0") << QByteArray("04 00 00 00 00") << 0;
  QTest::newRow("int32 -1") << QByteArray("04 FF FF FF FF") << -1;
  QTest::newRow("int32 4") << QByteArray("04 04 00 00 00") << 4;
  // 0x0000FFFF stays positive. A reader that cut the value to 16 bits would return -1.
  QTest::newRow("int32 65535") << QByteArray("04 FF FF 00 00") << 65535;
}

void TestPacket::integerAsRead() {
  QFETCH(QByteArray, wire);
  QFETCH(int, value);
  const std::string data = bytes(wire) + bytes("02 63");  // a following value stays unread
  PacketReader reader(data);
  int32_t read = 12345;
  QCOMPARE(reader.readInteger(read), ReadResult::Ok);
  QCOMPARE(read, value);
  // The two bytes taken off are the value that follows. For 03 FF 00 the data is 5 bytes long and
  // the reader must stop at 3.
  QCOMPARE(reader.position(), data.size() - 2);
}

void TestPacket::stringAsWritten_data() {
  QTest::addColumn<QByteArray>("text");
  // Holds just the marker and the length. The test appends the text itself, which keeps the
  // 70000-byte row short.
  QTest::addColumn<QByteArray>("header");
  QTest::newRow("empty") << QByteArray() << QByteArray("06 00");
  QTest::newRow("one byte") << QByteArray("a") << QByteArray("06 01");
  // The length decides where the text ends. A writer or reader that treated the text as a C string
  // would stop at the leading 00 and lose all four bytes.
  QTest::newRow("8-bit bytes and a nul") << QByteArray::fromHex("00FF80E9") << QByteArray("06 04");
  // 255 is the largest length that fits the single length byte of marker 06.
  QTest::newRow("255 bytes") << QByteArray(255, 'x') << QByteArray("06 FF");
  // From 256 on the marker is 0C with a four-byte length, low byte first: 0x00000100 becomes 00 01
  // 00 00.
  QTest::newRow("256 bytes") << QByteArray(256, 'y') << QByteArray("0C 00 01 00 00");
  // 70000 is 0x00011170, hence 70 11 01 00. The row needs three of the length bytes, so a 16-bit
  // length would show as 4464.
  QTest::newRow("70000 bytes") << QByteArray(70000, 'z') << QByteArray("0C 70 11 01 00");
}

void TestPacket::stringAsWritten() {
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, header);
  std::string written;
  WriteString(written, text.toStdString());
  QCOMPARE(hexOf(written), hexOf(bytes(header) + text.toStdString()));

  PacketReader reader(written);
  std::string_view read;
  QCOMPARE(reader.readString(read), ReadResult::Ok);
  // The view is copied with its explicit size, since the text may hold a nul and a view need not
  // end in one.
  QCOMPARE(QByteArray(read.data(), qsizetype(read.size())), text);
  QCOMPARE(reader.position(), written.size());
}

// Forms a sender may use although they are not the ones written.
void TestPacket::stringAsRead_data() {
  QTest::addColumn<QByteArray>("wire");
  QTest::addColumn<QByteArray>("text");
  // Five bytes would fit marker 06, but a reader must take the length from whichever form arrives.
  QTest::newRow("long form, 5 bytes") << QByteArray("0C 05 00 00 00 68 65 6C 6C 6F") << QByteArray("hello");
  QTest::newRow("long form, empty") << QByteArray("0C 00 00 00 00") << QByteArray();
  // The tag is an ordinary string on the wire, so it may use the long form too.
  QTest::newRow("tag in long form") << QByteArray("0C 08 00 00 00 56 4B 49 4E 31 30 30 30") << QByteArray("VKIN1000");
}

void TestPacket::stringAsRead() {
  QFETCH(QByteArray, wire);
  QFETCH(QByteArray, text);
  // The extra 02 63 catches a reader that runs past the text. For the empty long form the data is
  // 7 bytes and the position must be 5.
  const std::string data = bytes(wire) + bytes("02 63");
  PacketReader reader(data);
  std::string_view read;
  QCOMPARE(reader.readString(read), ReadResult::Ok);
  QCOMPARE(QByteArray(read.data(), qsizetype(read.size())), text);
  QCOMPARE(reader.position(), data.size() - 2);
}

// A failed read consumes nothing and leaves its output alone. After end of
// data, missing() says how many more bytes the value needs at least.
void TestPacket::readFailure_data() {
  QTest::addColumn<QString>("read");
  QTest::addColumn<QByteArray>("wire");
  QTest::addColumn<ReadResult>("result");
  // Checked just for EndOfData rows. The 0 in the damaged rows fills the column and says nothing
  // about what missing() returns there.
  QTest::addColumn<int>("missing");
  const ReadResult end = ReadResult::EndOfData;
  const ReadResult damaged = ReadResult::Damaged;
  QTest::newRow("list begin: no byte") << "begin" << QByteArray() << end << 1;
  QTest::newRow("list begin: list end marker") << "begin" << QByteArray("00") << damaged << 0;
  // A full integer follows, so the refusal comes from the wrong type and not from a lack of bytes.
  QTest::newRow("list begin: int marker") << "begin" << QByteArray("02 01") << damaged << 0;
  QTest::newRow("list end: no byte") << "end" << QByteArray() << end << 1;
  QTest::newRow("list end: list begin marker") << "end" << QByteArray("01") << damaged << 0;
  QTest::newRow("list end: int marker") << "end" << QByteArray("02 00") << damaged << 0;
  QTest::newRow("integer: no byte") << "integer" << QByteArray() << end << 1;
  QTest::newRow("integer: int8 without byte") << "integer" << QByteArray("02") << end << 1;
  QTest::newRow("integer: int16 with one byte") << "integer" << QByteArray("03 7F") << end << 1;
  QTest::newRow("integer: int32 with three bytes") << "integer" << QByteArray("04 00 00 00") << end << 1;
  // The marker alone already tells that four bytes must follow, so missing() is 4 and not 1.
  QTest::newRow("integer: int32 with no bytes") << "integer" << QByteArray("04") << end << 4;
  // Five bytes follow, as many as the longest integer form could use, so it is the marker that
  // must be refused.
  QTest::newRow("integer: marker 05") << "integer" << QByteArray("05 00 00 00 00 00") << damaged << 0;
  QTest::newRow("integer: string marker") << "integer" << QByteArray("06 00") << damaged << 0;
  QTest::newRow("integer: list end marker") << "integer" << QByteArray("00") << damaged << 0;
  QTest::newRow("string: no byte") << "string" << QByteArray() << end << 1;
  QTest::newRow("string: short without length") << "string" << QByteArray("06") << end << 1;
  // The length says 3 and two bytes are there, so one is missing.
  QTest::newRow("string: short, text cut") << "string" << QByteArray("06 03 61 62") << end << 1;
  // Three of the four length bytes are there. The size of the text is not known yet, so the count
  // covers just the rest of the length; this is why it is a minimum.
  QTest::newRow("string: long, length cut") << "string" << QByteArray("0C 01 00 00") << end << 1;
  // The length is complete and says 5. One text byte is present, which leaves 4.
  QTest::newRow("string: long, text cut") << "string" << QByteArray("0C 05 00 00 00 61") << end << 4;
  // 0x7FFFFFFF is the largest length that counts as valid. It is reported as data still to come,
  // and the count must hold 2147483647 without overflowing.
  QTest::newRow("string: length 2 GiB - 1, nothing there") << "string" << QByteArray("0C FF FF FF 7F") << end
                                                           << 0x7FFFFFFF;
  // A length above 0x7FFFFFFF is damage, not a reason to wait. Reported as end of data, it would
  // make a stream hold its bytes for a text that cannot come.
  QTest::newRow("string: length FF FF FF FF") << "string" << QByteArray("0C FF FF FF FF 61 62") << damaged << 0;
  // 0x80000000 is the first refused length, one above the row that still asks for more data.
  QTest::newRow("string: length 2 GiB") << "string" << QByteArray("0C 00 00 00 80") << damaged << 0;
  QTest::newRow("string: int marker") << "string" << QByteArray("02 05") << damaged << 0;
  QTest::newRow("string: marker 07") << "string" << QByteArray("07 00") << damaged << 0;
  QTest::newRow("string: list begin marker") << "string" << QByteArray("01") << damaged << 0;
}

void TestPacket::readFailure() {
  QFETCH(QString, read);
  QFETCH(QByteArray, wire);
  QFETCH(ReadResult, result);
  QFETCH(int, missing);
  const std::string data = bytes(wire);
  PacketReader reader(data);
  // This value and the text below mark the outputs as untouched. Both are checked in each row,
  // whichever of the four reads ran.
  int32_t integer = 12345;
  std::string_view text = "unchanged";
  ReadResult got = ReadResult::Ok;
  // The strings must match the first column of the table. Any other word, a mistyped one included,
  // falls through to readString.
  if (read == "begin")
    got = reader.readListBegin();
  else if (read == "end")
    got = reader.readListEnd();
  else if (read == "integer")
    got = reader.readInteger(integer);
  else
    got = reader.readString(text);
  QCOMPARE(got, result);
  // The reader started at 0, so a marker or length it had already looked at must be given back.
  // The stream parser relies on this kind of retry when a read cuts a value.
  QCOMPARE(reader.position(), std::size_t{0});
  QCOMPARE(integer, 12345);
  QCOMPARE(text, std::string_view("unchanged"));
  if (result == ReadResult::EndOfData) QCOMPARE(reader.missing(), std::size_t(missing));
}

void TestPacket::foreignTag_data() {
  QTest::addColumn<QByteArray>("tag");
  QTest::addColumn<bool>("foreign");
  QTest::newRow("ours") << QByteArray("VKIN1000") << false;
  QTest::newRow("lower case") << QByteArray("vkin1000") << true;
  QTest::newRow("one byte short") << QByteArray("VKIN100") << true;
  QTest::newRow("one byte more") << QByteArray("VKIN10000") << true;
  // The size 9 takes in the nul that ends the literal, so the tag is one byte longer than VKIN1000
  // and must not count as equal.
  QTest::newRow("trailing nul") << QByteArray("VKIN1000", 9) << true;
  QTest::newRow("other version") << QByteArray("VKIN1001") << true;
  QTest::newRow("empty") << QByteArray() << true;
}

void TestPacket::foreignTag() {
  QFETCH(QByteArray, tag);
  QFETCH(bool, foreign);
  // The view is built with the array's size. Built from the pointer alone it would stop at the
  // nul, and the nine-byte row would look like our own tag.
  QCOMPARE(IsForeignTagText(std::string_view(tag.constData(), std::size_t(tag.size()))), foreign);
}

// A buffer holding exactly one packet, written by hand so that every field
// may come in any form a sender can choose.
void TestPacket::onePacketBuffer_data() {
  QTest::addColumn<QByteArray>("tag");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QByteArray>("textWire");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("columnWire");
  QTest::addColumn<int>("column");
  // Both forms carry the same eight bytes. They differ in the marker and in the width of the
  // length: one byte after 06, four after 0C.
  const QByteArray shortTag("06 08 56 4B 49 4E 31 30 30 30");
  const QByteArray longTag("0C 08 00 00 00 56 4B 49 4E 31 30 30 30");
  const struct {
    const char* name;
    int kind;
    QByteArray textWire;
    QByteArray text;
  } kinds[] = {{"chat", pkChat, "06 03 68 6F 69", "hoi"},
               {"name", pkName, "06 03 41 6E 6E", "Ann"},
               {"quit", pkQuit, "06 00", ""},
               {"new game", pkNewGame, "06 00", ""}};
  // Four kinds times four Column forms give 16 rows. The three rows after the loop add a move and
  // the long string forms.
  for (const auto& k : kinds) {
    QTest::addRow("%s, column int8", k.name) << shortTag << k.kind << k.textWire << k.text << QByteArray("02 00") << 0;
    QTest::addRow("%s, column int16", k.name) << shortTag << k.kind << k.textWire << k.text << QByteArray("03 00 00") << 0;
    QTest::addRow("%s, column int32", k.name)
        << shortTag << k.kind << k.textWire << k.text << QByteArray("04 00 00 00 00") << 0;
    // FE FF FF FF is 0xFFFFFFFE low byte first, which is -2. The packet must keep it, although
    // these kinds otherwise carry 0 here.
    QTest::addRow("%s, column int32 -2", k.name)
        << shortTag << k.kind << k.textWire << k.text << QByteArray("04 FE FF FF FF") << -2;
  }
  QTest::newRow("move, column int16 7") << shortTag << int(pkMove) << QByteArray("06 00") << QByteArray()
                                        << QByteArray("03 07 00") << 7;
  QTest::newRow("move, tag in long form") << longTag << int(pkMove) << QByteArray("06 00") << QByteArray()
                                          << QByteArray("02 03") << 3;
  QTest::newRow("chat, text in long form") << shortTag << int(pkChat) << QByteArray("0C 03 00 00 00 68 6F 69")
                                           << QByteArray("hoi") << QByteArray("02 00") << 0;
}

void TestPacket::onePacketBuffer() {
  QFETCH(QByteArray, tag);
  QFETCH(int, kind);
  QFETCH(QByteArray, textWire);
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, columnWire);
  QFETCH(int, column);
  // Sender 1 as int8, Kind as int16, Socket 7 as int32.
  std::string data = bytes("01") + bytes(tag) + bytes("02 01") + bytes("03");
  // The low byte of the int16 Kind after marker 03. Its high byte is the 00 that opens the next
  // piece, so Kind must lie within 0 to 255 here.
  data += char(kind);
  // The first 00 completes Kind. Then 04 07 00 00 00 is Socket 7, followed by the row's Text and
  // Column, and the last 00 is the list end.
  data += bytes("00 04 07 00 00 00") + bytes(textWire) + bytes(columnWire) + bytes("00");

  PacketStream stream;
  std::vector<TDataPacket> out;
  stream.feed(data.data(), data.size(), out);
  QCOMPARE(out.size(), std::size_t{1});
  QCOMPARE(out[0].Sender, 1);
  QCOMPARE(out[0].Kind, kind);
  QCOMPARE(out[0].Socket, 7);
  QCOMPARE(QByteArray::fromStdString(out[0].Text), text);
  QCOMPARE(out[0].Column, column);
  // Nothing may stay behind: the list end has to be consumed along with the packet, or it would be
  // held for the next read.
  QCOMPARE(stream.buffered(), std::size_t{0});
}

// No application object is created, as none of these tests needs an event loop. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPacket)
#include "tst_packet.moc"
