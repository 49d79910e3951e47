// Block-wise matching: one buffer holds the comparison texts of a block of rows, each after a
// line feed; a term without one cannot match across two rows.
#include "search/query/search_block.h"

#include "search/query/search_finder.h"

#include <algorithm>

namespace pk {

bool TSuchblock::moeglich(const RSearchPlan& plan) {
    const bool methode =
        plan.opt.verfahren == U'g' || plan.opt.verfahren == U'u' || plan.opt.verfahren == U'o';
    return plan.opt.quelle != U'w' && !plan.alle && methode &&
           plan.S.find(kTrenner) == std::string::npos;
}

void TSuchblock::beginnen(const RSearchPlan& plan) {
    fplan = &plan;
    fpuffer.clear();
    fanfang.clear();
}

void TSuchblock::zeile(const RRowCells& zeile) {
    fanfang.push_back(fpuffer.size());
    fpuffer += kTrenner;
    vergleichstext(*fplan, zeile, fpuffer);
}

void TSuchblock::leer() {
    fanfang.push_back(fpuffer.size());
}

void TSuchblock::suchen(const std::string& wort, std::vector<uint8_t>& gefunden) const {
    const TFinder finder(wort);
    const char* anfang = fpuffer.data();
    const char* ende = anfang + fpuffer.size();
    size_t zeile = 0;
    for (const char* p = anfang; p < ende;) {
        const char* hit = finder.find(p, ende);
        if (hit == nullptr) {
            return;
        }
        const auto pos = static_cast<size_t>(hit - anfang);
        while (zeile + 1 < fanfang.size() && fanfang[zeile + 1] <= pos) {
            ++zeile;  // hits come in order: the row of this one lies at or after the last
        }
        gefunden[zeile] = 1;
        p = anfang + (zeile + 1 < fanfang.size() ? fanfang[zeile + 1] : fpuffer.size());
    }
}

void TSuchblock::treffer(std::vector<int32_t>& anzahl, std::string& puffer) const {
    std::vector<uint8_t> gefunden(fanfang.size(), 0);
    const RSearchPlan& plan = *fplan;
    if (plan.opt.verfahren == U'g') {
        suchen(plan.S, gefunden);
    } else if (plan.opt.verfahren == U'o') {
        for (const std::string& wort : plan.worte)
            suchen(wort, gefunden);
    } else if (!plan.worte.empty()) {
        suchen(plan.worte.front(), gefunden);  // every hit has the first word
    } else {
        std::fill(gefunden.begin(), gefunden.end(), 1);  // no words: every text passes
    }
    for (size_t i = 0; i < fanfang.size(); ++i) {
        if (!gefunden[i] || anzahl[i] < 0)
            continue;  // rows judged elsewhere stay as they are
        if (plan.opt.verfahren == U'u' && plan.worte.size() > 1) {
            const size_t ende = i + 1 < fanfang.size() ? fanfang[i + 1] : fpuffer.size();
            puffer.assign(fpuffer, fanfang[i] + 1, ende - fanfang[i] - 1);
            if (!jedeswort(plan, puffer))
                continue;
        }
        anzahl[i] += 1;
    }
}

}  // namespace pk
