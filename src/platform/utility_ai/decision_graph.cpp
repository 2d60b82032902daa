/*
 * Loads a decision graph from its content file as a shared, constant object.
 */
#include "platform/utility_ai/decision_graph.h"

#include "platform/io/load_record.h"
#include "platform/utility_ai/selector.h"

namespace hb::utility {

std::shared_ptr<const DecisionGraph> DecisionGraph::Load(std::string_view path) {
    // Must precede the reading, which looks classes up by name; repeating it on a later load
    // changes nothing.
    Element::Register<Selector>();
    return std::make_shared<const DecisionGraph>(LoadRecord<DecisionGraph>(path, kExtension));
}

}  // namespace hb::utility
