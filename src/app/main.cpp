#include <cstring>
#include <iostream>

#include "startup/version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << kelo::versionString() << '\n';
      return 0;
    }
  }
  std::cerr << "usage: kelogen --version\n";
  return 2;
}
