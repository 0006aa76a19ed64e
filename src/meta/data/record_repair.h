#pragma once

namespace orb {

struct Data_User;
struct MetaTables;

/// Makes a record fit the tables, so that every id in it can be looked up: lengthens its lists, and puts right and
/// reports each field that holds an impossible value. The rest is left as it is.
void RepairRecord(Data_User& record, const MetaTables& tables);

}  // namespace orb
