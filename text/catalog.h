// The catalog's tables, for captions.cpp and the tests that hold the two
// languages against each other.
#pragma once

#include <span>

struct CatalogEntry {
  const char* form;
  const char* key;
  const char* object;  // nullptr: any control of the window
  const char* text;
};

// Every key, in Dutch: the reference.
std::span<const CatalogEntry> DutchCatalog();
// The same keys in English; a key missing here shows its Dutch text.
std::span<const CatalogEntry> EnglishCatalog();
