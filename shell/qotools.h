// List helpers whose positions count from 1, with 0 for "not there".
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/node.h"

namespace zel::qotools {

template <class Value, class List>
int getpos(const Value& value, const List& list) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? 0 : static_cast<int>(found - std::begin(list)) + 1;
}

/// Among the group's children, from the back.
inline int getpos2(const std::shared_ptr<Node>& object, const Group& group) {
    return getpos(object, group.children());
}

template <class Value, class List>
bool findone(const Value& value, const List& list) {
    return getpos(value, list) != 0;
}

/// Removes the first equal element and gives the position it had.
template <class Value>
int deleteone(const Value& value, std::vector<Value>& list) {
    const int position = getpos(value, list);
    if (position != 0) list.erase(list.begin() + position - 1);
    return position;
}

template <class Value>
std::vector<Value> creatonelist(const Value& value, int n) {
    return std::vector<Value>(std::max(n, 0), value);
}

}  // namespace zel::qotools
