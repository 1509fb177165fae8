#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cs {

/// A component that the renderer finds in its class's list for as long as it runs.
template <class Self>
class Listed : public Component {
 public:
  ~Listed() override { Unlist(); }

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override {
    if (m_place != kNowhere) return;
    m_place = List().size();
    List().push_back(this);
  }
  void OnDisable() override { Unlist(); }

  static void ForEachRunning(auto&& visit) {
    for (Listed* entry : List()) visit(static_cast<Self&>(*entry));
  }
  /// Those that `wanted` accepts, oldest first.
  static std::vector<Self*> Running(auto&& wanted) {
    std::vector<Self*> found;
    ForEachRunning([&](Self& one) {
      if (wanted(one)) found.push_back(&one);
    });
    std::ranges::sort(found, {}, [](const Listed* one) { return one->m_birth; });
    return found;
  }

 private:
  static constexpr std::size_t kNowhere = ~std::size_t(0);

  static std::vector<Listed*>& List() {
    static auto& list = *new std::vector<Listed*>;  // outlives every component
    return list;
  }
  void Unlist() {
    if (m_place == kNowhere) return;
    List()[m_place] = List().back();
    List()[m_place]->m_place = m_place;
    List().pop_back();
    m_place = kNowhere;
  }

  static inline std::uint64_t s_births = 0;
  std::uint64_t m_birth = s_births++;
  std::size_t m_place = kNowhere;
};

}  // namespace cs
