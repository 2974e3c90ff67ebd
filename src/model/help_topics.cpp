#include "model/help_topics.h"

namespace kelo {

// A switch over every page: the compiler names a page left out.
int helpTopic(PageId page) {
  switch (page) {
    case PageId::Start: return 1300;
    case PageId::Load: return 100;
    case PageId::Database: return 200;
    case PageId::Tables: return 1100;
    case PageId::Fields: return 400;
    case PageId::MySQL: return 500;
    case PageId::Formatting: return 800;
    case PageId::Advanced: return 700;
    case PageId::DropDown: return 2200;
    case PageId::Relations: return 1000;
    case PageId::Design: return 1600;
    case PageId::Options: return 1400;
    case PageId::Generate: return 1500;
    case PageId::FTP: return 300;
    case PageId::Save: return 1200;
  }
  return 0;
}

}  // namespace kelo
