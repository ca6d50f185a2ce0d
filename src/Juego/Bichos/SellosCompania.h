// The companion count's visit stamps, held back while the walkers' contacts are delivered.
//
// A soldier told of a contact counts the bichos of his side around him (Bicho::TieneCompaneroCerca)
// and stamps every bicho of the contact grid's cells he looks at with a fresh visit stamp; the
// stamps are kept in the saved world. The contacts of one pass come in hundreds, neighbour after
// neighbour, and each count would write its stamp over most of the bichos the count before it
// stamped, before anything reads them. While a `SellosCompaniaAplazados` lives, a count stamps only
// the bichos it reads to find its answer and notes its stamp on the cells it covers (the newest
// stamp of each cell); the noted stamps are written on the cells' bichos, oldest first, whenever a
// stamp is read, written or saved by anyone else, when a bicho goes, and when the last deferral
// ends. Every bicho then holds the stamp the counts would have left one by one.
#pragma once

// Writes every noted stamp on its cells' bichos; nothing when none is noted.
void AplicaSellosCompania();

// The counts made while one lives note their stamps; they are written when the last one ends.
class SellosCompaniaAplazados {
public:
    SellosCompaniaAplazados();
    ~SellosCompaniaAplazados();
    SellosCompaniaAplazados(const SellosCompaniaAplazados&) = delete;
    SellosCompaniaAplazados& operator=(const SellosCompaniaAplazados&) = delete;
};
