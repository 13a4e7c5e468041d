// Packet encode and parse throughput on a game-like mix of packets, measured
// against a plain memcpy of the same bytes. Parse cost per byte must not grow
// with the backlog size nor with the read size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "net/packetstream.h"

namespace {

constexpr std::size_t ReadSize = 1460;  // one Ethernet segment's payload

struct Backlog {
  std::vector<TDataPacket> packets;
  std::string wire;
};

// Whole packets until at least `bytes` bytes: mostly moves, chat lines of 0 to
// 300 bytes, names, now and then a new game. Fixed seed, so every run and every
// benchmark sees the same bytes.
const Backlog& BacklogOf(std::size_t bytes) {
  static std::map<std::size_t, Backlog> made;
  Backlog& backlog = made[bytes];
  if (!backlog.wire.empty()) return backlog;
  std::mt19937 random(20240601);
  const auto below = [&random](int n) { return int(random() % unsigned(n)); };
  const auto letters = [&](int length) {
    std::string text(std::size_t(length), ' ');
    for (char& c : text) c = char('a' + below(26));
    return text;
  };
  while (backlog.wire.size() < bytes) {
    TDataPacket p;
    p.Socket = 7;
    const int roll = below(100);
    if (roll < 70) {
      p.Kind = pkMove;
      p.Column = 1 + below(7);
    } else if (roll < 90) {
      p.Kind = pkChat;
      p.Text = letters(below(301));
    } else if (roll < 97) {
      p.Kind = pkName;
      p.Text = letters(3 + below(18));
    } else {
      p.Kind = pkNewGame;
    }
    backlog.wire += EncodePacket(p);
    backlog.packets.push_back(std::move(p));
  }
  return backlog;
}

void BM_Memcpy(benchmark::State& state) {
  const std::string& wire = BacklogOf(std::size_t(state.range(0))).wire;
  std::string copy(wire.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), wire.data(), wire.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(wire.size()));
}

void BM_Encode(benchmark::State& state) {
  const Backlog& backlog = BacklogOf(std::size_t(state.range(0)));
  for (auto _ : state) {
    for (const TDataPacket& p : backlog.packets) {
      std::string wire = EncodePacket(p);
      benchmark::DoNotOptimize(wire.data());
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(backlog.wire.size()));
}

// range(1): read size, 0 for the whole backlog in one read.
void BM_Parse(benchmark::State& state) {
  const Backlog& backlog = BacklogOf(std::size_t(state.range(0)));
  const std::string& wire = backlog.wire;
  const std::size_t step = state.range(1) ? std::size_t(state.range(1)) : wire.size();
  PacketStream stream;
  std::vector<TDataPacket> out;
  for (auto _ : state) {
    out.clear();
    for (std::size_t pos = 0; pos < wire.size(); pos += step)
      stream.feed(wire.data() + pos, std::min(step, wire.size() - pos), out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out != backlog.packets) state.SkipWithError("packets lost or changed");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(wire.size()));
}

// One chat line as long as a packet may be, arriving one byte per read.
void BM_ParseTrickle(benchmark::State& state) {
  const TDataPacket big{0, pkChat, 0, std::string(std::size_t(state.range(0)), 'x'), 0};
  const std::string wire = EncodePacket(big);
  PacketStream stream;
  std::vector<TDataPacket> out;
  for (auto _ : state) {
    out.clear();
    for (const char& byte : wire) stream.feed(&byte, 1, out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out.size() != 1 || out[0] != big) state.SkipWithError("packet lost or changed");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(wire.size()));
}

const std::vector<int64_t> Sizes = {1 << 10, 64 << 10, 1 << 20};

}  // namespace

BENCHMARK(BM_Memcpy)->ArgsProduct({Sizes});
BENCHMARK(BM_Encode)->ArgsProduct({Sizes});
BENCHMARK(BM_Parse)->ArgsProduct({Sizes, {0, int64_t(ReadSize)}});
BENCHMARK(BM_ParseTrickle)->Arg(64 << 10)->Arg(PacketStream::MaxPacketBytes - 25);

BENCHMARK_MAIN();
