#pragma once

#include <cstdint>
#include <vector>

namespace kestrune {

// What the timed offers (ready-character, save-burning-card, the shop's timed offer) do alike
// with their records: a history of ended offers, the running one and the last one that ended.
// TData has Offers, CurrentOffer and LastOffer; an offer has Id, EndTimestamp and IsBought.
class OfferRecords {
public:
    // Whether item `id` is under its purchase limit (`limitShop`) and show limit (`limitShow`):
    // the entries of `offers` with that id bought, and all of them; 0 or less: no limit.
    template <class TOffer>
    static bool CheckLimits(const std::vector<TOffer>& offers, std::int32_t id,
                            std::int32_t limitShop, std::int32_t limitShow) {
        std::int32_t entries = 0;
        std::int32_t bought = 0;
        for (const auto& offer : offers) {
            if (offer.Id != id) continue;
            ++entries;
            if (offer.IsBought) ++bought;
        }
        if (limitShop > 0 && bought >= limitShop) return false;
        if (limitShow > 0 && entries >= limitShow) return false;
        return true;
    }

    // The running offer ends at `now`: it becomes the last offer and joins the history.
    template <class TData>
    static void EndCurrentOffer(TData& data, std::int32_t now) {
        data.CurrentOffer->EndTimestamp = now;
        data.LastOffer = data.CurrentOffer;
        data.Offers.push_back(*data.CurrentOffer);
        data.CurrentOffer.reset();
    }
};

}  // namespace kestrune
