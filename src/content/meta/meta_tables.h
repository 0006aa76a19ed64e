#pragma once

namespace orb {

struct MetaTables;

/// The maps, which are whatever files lie in the course folders, and the collections with their prices.
void FillCatalogues(MetaTables& tables);
/// The battle pass, the daily bonus and the timed coin bonuses.
void FillRewardTables(MetaTables& tables);

}  // namespace orb
