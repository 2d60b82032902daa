/*
 * Reads the layer rules from content and turns them into one mask of permitted partners per layer.
 * Layers that no rule names meet nothing.
 */
#include "platform/physics/layer_matrix.h"

#include "platform/io/load_record.h"

namespace hb {
namespace {

struct Rule {
    std::string why;
    LayerList layers;
    LayerList with;
};
HB_RECORD(Rule, why, layers, with)

struct MatrixFile {
    std::vector<Rule> meet;
    LayerList toldFirst;
};
HB_RECORD(MatrixFile, meet, toldFirst)

}  // namespace

void FromJson(const Json& json, LayerList& value, ReadContext& /*context*/) {
    value.mask = 0;
    for (int layer : ReadJson<std::vector<int>>(json)) {
        // Checked first, because `LayerBit` wraps around: 32 would pass for layer 0.
        if (layer < 0 || layer >= LayerMatrix::kLayerCount) throw JsonError("a layer is a number from 0 to 31");
        value.mask |= LayerBit(layer);
    }
}

LayerMatrix LayerMatrix::Load() {
    const auto file = LoadRecord<MatrixFile>("Physics/Layers", ".json");
    LayerMatrix matrix{.toldFirst = file.toldFirst.mask};
    for (const Rule& rule : file.meet) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Entered in both directions. A rule with layers 1 and with 2, 3 lets 1 meet 2 and 3,
            // and each of those meet 1.
            if (rule.layers.mask & LayerBit(layer)) matrix.meets[layer] |= rule.with.mask;
            if (rule.with.mask & LayerBit(layer)) matrix.meets[layer] |= rule.layers.mask;
        }
    }
    return matrix;
}

}  // namespace hb
