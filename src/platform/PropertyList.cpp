/*
 * Turns XML text into a PlistValue tree in two passes: libplist parses the text into its own
 * nodes, then Convert walks them and copies each value out. Convert hands containers to
 * ConvertDictionary and ConvertArray, which call it back one level deeper for their children. One
 * node that cannot be converted makes the whole parse give nothing, because each level passes the
 * empty result up.
 */
#include "platform/PropertyList.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "platform/Log.h"

// libplist's C interface is used directly: its C++ binding leaks the wrappers of array elements.
namespace platform {
namespace {

// Bounds the recursion, and with it the stack. The root is depth 0, so a node at depth 256 still
// converts and one at 257 fails the parse.
constexpr int kMaxDepth = 256;

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

struct CFree {
  void operator()(void* memory) const { std::free(memory); }
};
using CString = std::unique_ptr<char, CFree>;

const char* KindName(plist_type type) {
  switch (type) {
    case PLIST_DATA: return "data";
    case PLIST_DATE: return "date";
    case PLIST_UID: return "uid";
    default: return "unknown";
  }
}

std::optional<PlistValue> Convert(plist_t node, int depth);

std::optional<PlistValue> ConvertDictionary(plist_t node, int depth) {
  PlistValue dictionary = PlistValue::MakeDictionary();
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(node, &iterator);
  // The caller has to free the iterator; owning it here covers the early return inside the loop
  // too.
  std::unique_ptr<void, CFree> iteratorOwner(iterator);
  for (;;) {
    char* rawKey = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iterator, &rawKey, &item);
    // The key is a copy the caller must free, while the item stays owned by the dictionary. A null
    // item marks the end.
    CString key(rawKey);
    if (item == nullptr) break;
    auto value = Convert(item, depth + 1);
    if (!value) return std::nullopt;
    dictionary.Set(key ? key.get() : "", std::move(*value));
  }
  return dictionary;
}

std::optional<PlistValue> ConvertArray(plist_t node, int depth) {
  PlistValue array = PlistValue::MakeArray();
  const uint32_t size = plist_array_get_size(node);
  for (uint32_t i = 0; i < size; ++i) {
    auto value = Convert(plist_array_get_item(node, i), depth + 1);
    if (!value) return std::nullopt;
    array.Push(std::move(*value));
  }
  return array;
}

std::optional<PlistValue> Convert(plist_t node, int depth) {
  if (node == nullptr) return std::nullopt;
  if (depth > kMaxDepth) {
    Log::Error("property list: nested deeper than {} levels", kMaxDepth);
    return std::nullopt;
  }
  const plist_type type = plist_get_node_type(node);
  switch (type) {
    case PLIST_DICT: return ConvertDictionary(node, depth);
    case PLIST_ARRAY: return ConvertArray(node, depth);
    case PLIST_STRING: {
      // By pointer and length: the copying getter aborts when the two disagree.
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return PlistValue(text ? std::string(text, length) : std::string());
    }
    case PLIST_UINT: {
      // Negative integers are kept in two's complement.
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // The cast brings the sign back: a stored 0xFFFFFFFFFFFFFFFF becomes -1.
      return PlistValue(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return PlistValue(value);
    }
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return PlistValue(value != 0);
    }
    default:
      Log::Error("property list: {} values are not supported", KindName(type));
      return std::nullopt;
  }
}

}  // namespace

std::optional<PlistValue> PropertyList::Parse(std::string_view text) {
  // The parser takes a 32-bit length, so a longer text would be cut by the cast below: 2^32 + 10
  // bytes would pass as 10.
  if (text.empty() || text.size() > std::numeric_limits<uint32_t>::max()) {
    Log::Error("property list: empty or oversized text");
    return std::nullopt;
  }
  if (text.find('\0') != std::string_view::npos) {
    Log::Error("property list: the text holds a NUL character");
    return std::nullopt;
  }
  plist_t raw = nullptr;
  plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &raw);
  // Owned before any check, so every return below frees the whole tree. A null root is the sign of
  // failed parsing.
  PlistPtr root(raw);
  if (!root) {
    Log::Error("property list: malformed XML");
    return std::nullopt;
  }
  const plist_type type = plist_get_node_type(root.get());
  if (type != PLIST_DICT && type != PLIST_ARRAY) {
    Log::Error("property list: the root is not a dictionary or an array");
    return std::nullopt;
  }
  return Convert(root.get(), 0);
}

}  // namespace platform
