// table_facts                the table's facts as JSON
// table_facts NAME FIELD     one field of a component (TableFacts.h)
#include "tests/support/TableFacts.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc == 1) {
        std::fputs(talvane::test::TableFactsJson().c_str(), stdout);
        return 0;
    }
    if (argc == 3)
        if (const auto value = talvane::test::TableField(argv[1], argv[2])) {
            std::printf("%s\n", value->c_str());
            return 0;
        }
    std::fputs("usage: table_facts [NAME bounds|caption|colour|name|description]\n", stderr);
    return 2;
}
