#pragma once

// The spelling of a name the pages read, as its declaration gives it
// (PageParameters, SessionNames, CookieNames). A build of the generation
// library for the names check (tests/names, KELO_MARKED_NAMES) puts a mark
// before every declared name, so a name on its pages without the mark was
// spelled somewhere else by hand, however the program spelled it.
#ifdef KELO_MARKED_NAMES
#define KELO_DECLARED(name) "Zq" name
#else
#define KELO_DECLARED(name) name
#endif
