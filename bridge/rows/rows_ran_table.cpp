// Script rows of RanTable.
#include "bridge/method_registry.h"
#include "viewer/ran_table.h"

namespace ulm {

// Registers the RanTable factory, its destroy and the column operations. Scripts can both make and
// free a table: create is a plain function, while destroy is a member called on the table it ends.
void registerRanTableRows() {
    addFunction("RanTable.create", RanTable::create);
    addMethod<RanTable>("RanTable.destroy", &RanTable::destroy);
    addMethod<RanTable>("RanTable.setCol", &RanTable::setCol);
    addMethod<RanTable>("RanTable.setCol2", &RanTable::setCol2);
    addMethod<RanTable>("RanTable.setDateCol", &RanTable::setDateCol);
    addMethod<RanTable>("RanTable.setHLOCCols", &RanTable::setHLOCCols);
    addMethod<RanTable>("RanTable.getCol", &RanTable::getCol);
    addMethod<RanTable>("RanTable.selectDate", &RanTable::selectDate);
}

}  // namespace ulm
