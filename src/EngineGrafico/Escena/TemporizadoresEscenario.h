// The timed graphic items of a scenario view: graphic objects of the view that live a number of
// ticks and are then removed from it. The view holds the block once an item is given; the world's
// tick counts every active block down.
#pragma once

#include <cstdint>
#include <vector>

class GEObjetoGrafico;
class GEEscenario3D;

class TemporizadoresEscenario {
public:
    explicit TemporizadoresEscenario(GEEscenario3D& escenario) : escenario(escenario) {}

    // The object (already in one of the view's layers) is removed after that many ticks; a count
    // of 0 or less removes it at the next count. False for a null object.
    bool Anade(GEObjetoGrafico* objeto, int32_t ticks);
    // Counts every item down by n ticks; those that reach 0 are removed from the view and deleted.
    void Descuenta(int32_t n);
    // Forgets an item without removing it (its owner took it out of the view).
    void Olvida(const GEObjetoGrafico* objeto);
    // Whether any item is counting.
    bool IsActivo() const { return !items.empty(); }
    int32_t GetNumItems() const { return int32_t(items.size()); }

private:
    struct Item {
        GEObjetoGrafico* objeto;
        int32_t ticks;
    };
    GEEscenario3D& escenario;
    std::vector<Item> items;
};
