// The world's record of polygon flag changes. Rules, doors, fences, breakable walls, the
// automatic transfers, the parts of the map out of play and the mission logic's initial changes
// switch flag bits of scene polygons on and off (which movement kinds a polygon allows). Each
// change goes through here: the polygon's flags change, the navigation is told which bits
// changed, and the polygon's new flags are recorded in change order, so that a saved game that is
// read back writes them again (the last record of a polygon winning). The record also saves and
// restores the 16-bit dynamic value of every polygon (its floor occupancy count).
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Intendencia/CaraCambiosSectores.h"

class FlujoGrabaCarga;
class Mundo;
class PoligonoMapa;

// What the record tells the navigation: the bits of a polygon that changed, and that a polygon
// changed. Handed over by the navigation (`PonNavegacionCambiosSectores`); while none is given no
// path tool or route search exists to be told.
class NavegacionCambiosSectores {
public:
    virtual ~NavegacionCambiosSectores() = default;
    // Every path tool is told the bits that changed on the polygon (none when a change set or
    // cleared bits already so).
    virtual void NotificaPathToolsB(PoligonoMapa* poligono, uint32_t bits) = 0;
    virtual void NotificaPathTools(PoligonoMapa* poligono) = 0;
    // The route search's counters back to 0.
    virtual void ReiniciaContadoresRuta() = 0;
};
void PonNavegacionCambiosSectores(NavegacionCambiosSectores* navegacion);
NavegacionCambiosSectores* GetNavegacionCambiosSectores();

class CambiosSectores : public CaraCambiosSectores {
public:
    // Bit 22 of a polygon's flags is never written back from the record.
    static constexpr uint32_t FLAG_NO_REAPLICADO = 0x400000;

    struct Cambio {
        PoligonoMapa* poligono = nullptr;
        int32_t flags = 0;
    };

    // Configured. 0.
    int32_t Inicializa();
    void Libera();
    // The flags become flags | bits (null: nothing); the navigation is told the bits that were
    // off and are now on; {polygon, new flags} is recorded.
    void PonFlagsSector(PoligonoMapa* poligono, uint32_t bits) override;
    // The flags become flags & ~bits; the navigation is told the bits that were on and are now
    // off; {polygon, new flags} is recorded.
    void QuitaFlagsSector(PoligonoMapa* poligono, uint32_t bits) override;
    // A polygon changed otherwise: a viewer under the mouse that shows its scenario resets its
    // camera, then every path tool is told.
    void NotificaCambio(PoligonoMapa* poligono) override;
    // After a load: every record in order writes its flags (bit 22 cleared) to its polygon.
    void Reaplica();
    // The dynamic value of every polygon: for every scene geometry of the world, its first
    // polygon array, then its second; each array as a count and {polygon, value} for every
    // polygon whose value is not 0. 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo, Mundo& mundo);
    // The configured byte, the changes, the dynamic values; a load then writes the changes back.
    // A saved polygon the world does not hold fails the load. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, Mundo& mundo);

    const std::vector<Cambio>& GetCambios() const { return cambios; }

    uint8_t configurado = 0;

private:
    void Cambia(PoligonoMapa* poligono, uint32_t flags);

    std::vector<Cambio> cambios;
};
