// The outline analysis of every profile of the installation's table does not
// depend on the sections analysed before it (the solver keeps working data
// from one analysis to the next).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/profile_library_fixture.h"
#include "table_record.h"

namespace {

using table_record::kVariants;
using table_record::Set_Up;
using table_record::Variant;

class ThinWalledTable : public Profile_Library_Test {};

// Every profile gives the same record whichever section was analysed before
// it: the table run forwards, then backwards (each profile then follows
// another one), every seventh profile in every variant.
TEST_F(ThinWalledTable, RecordDoesNotDependOnTheSectionBefore) {
    const std::vector<std::string> all = table_record::Table_Names();
    ASSERT_GT(all.size(), 1000u);
    std::vector<std::string> names;
    for (size_t i = 0; i < all.size(); i += 7) names.push_back(all[i]);
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.label);
        std::vector<std::string> forward;
        for (const std::string& n : names) forward.push_back(Set_Up(n, v));
        for (size_t i = names.size(); i-- > 0;) {
            const std::string backward = Set_Up(names[i], v);
            EXPECT_EQ(backward, forward[i]) << names[i];
        }
    }
}

} // namespace
