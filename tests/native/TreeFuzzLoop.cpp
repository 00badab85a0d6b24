// The fuzz target without libFuzzer: seeded random mutations of a few tree and list texts, for
// the number of seconds given (default 10). Same seed, same inputs.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// The target's entry point is defined elsewhere and linked in; C linkage keeps the name the one
// libFuzzer uses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  const std::vector<std::string> seeds = {
      "Node\r\n{\r\n  Text = a\r\n  ImageIndex = 0\r\n  NAME = n\r\n  Node\r\n  {\r\n    Text = b\r\n  }\r\n}\r\n",
      "{\n{\n{\nText=x\n}\n}\n}\n}\n{\nFontColor = ff00zz\nFontStyle = 15\nFontSize = 9\nTAG = t\n",
      "[\"a\", \"b,c\" ,d,\"e\"&QUOTE&\"f\"]",
      "}\n}\n{\n\rtext\r\n{\n}\n\n",
  };
  // Twelve bytes hold the longest piece, ten letters, with its terminator. insert stops at the
  // terminator, so the padding never gets into an input.
  static const char pieces[][12] = {"{", "}", "\n", "\r\n", "\r", "=", "Text", "ImageIndex", "-1", "\"",
                                    ",", "[", "]", "&QUOTE&", "NAME", "FontColor", "\xff", " "};
  std::mt19937 random(2124);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    // The clock is read once per hundred inputs, so a run ends at a batch boundary, a little after
    // the time given.
    for (int batch = 0; batch < 100; ++batch, ++runs) {
      std::string input = seeds[random() % seeds.size()];
      for (int edits = 1 + random() % 8; edits; --edits) {
        // The position may equal the size. That is valid for the two inserts, while erasing and
        // overwriting need a byte there and check for it.
        const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
          case 0: input.insert(at, pieces[random() % (sizeof pieces / sizeof pieces[0])]); break;
          case 1: if (at < input.size()) input.erase(at, 1 + random() % 4); break;
          case 2: if (at < input.size()) input[at] = static_cast<char>(random()); break;
          case 3: input.insert(at, input.substr(0, random() % (input.size() + 1))); break;
        }
      }
      // Inserting a copy of a prefix can double the input, so eight edits could make it 256 times
      // as long without this cap.
      if (input.size() > 4096) input.resize(4096);
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
  }
  std::printf("%ld inputs\n", runs);
  return 0;
}
