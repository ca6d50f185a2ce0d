// A bank of named routes (Ruta.h) with a default one, and the cursor's moves between them. The
// mission keeps one bank of its own ("BANCORUTAS"); each recorded patrol reads another from its
// definition. The save blocks are in BancoRutasGraba.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Motores/Ruta.h"

class FlujoGrabaCarga;
class NodoDatos;

class BancoRutas {
public:
    BancoRutas() = default;
    BancoRutas(const BancoRutas&) = delete;
    BancoRutas& operator=(const BancoRutas&) = delete;

    // A mover's bank: "RUTA_POR_DEFECTO" and the list "RUTAS", the cursor put on the default
    // route (the first of that name without regard to case, else the first route). 1 when the
    // node is missing (the bank is then configured and empty), when "RUTAS" is missing or empty,
    // or when a route fails (every route is then dropped); else 0.
    int32_t Lee(const NodoDatos* nodo, CursorRuta& cursor);
    // The step at the cursor, or null before the first step or past the last; a transfer step
    // first resolves its transfer for the cursor's direction.
    EtapaRuta* GetPaso(const CursorRuta& cursor);
    // Each answers 0 when the route is found, 1 otherwise (the cursor left as it was).
    // The route of exactly that name, unless the cursor is already on it.
    int32_t IndiceRuta(const char* nombre, CursorRuta& cursor);
    // The route named as the end route of the cursor's route.
    int32_t BuscaRutaDeCursor(CursorRuta& cursor);
    // The first route whose name is the four-character code.
    int32_t CursorPorCodigo(uint32_t codigo, CursorRuta& cursor);
    // Route `indice`, unless the cursor is already on it.
    void CursorARuta(int32_t indice, CursorRuta& cursor);
    // A route given from outside (of the mission's bank); the bank remembers it follows one.
    void SetCursor(Ruta* ruta, CursorRuta& cursor);
    void CursorPorDefecto(CursorRuta& cursor);
    // The route's own operations on the cursor's route; without a route nothing moves (0).
    int32_t AvanzaCursor(CursorRuta& cursor) const;
    void InvierteCursor(CursorRuta& cursor) const;
    void Libera();
    void LiberaRutas() { Libera(); }

    // The mission's bank ("BANCORUTAS"): each route of its "RUTAS" read, those that fail dropped
    // and counted. 0.
    int32_t LeeRutasMision(const NodoDatos* nodo);
    // The first route of exactly that name; null when none.
    Ruta* BuscaRuta(const char* nombre) const;
    void LiberaRutasMision() { Libera(); }

    int32_t GetNumRutas() const { return int32_t(rutas.size()); }
    Ruta* GetRuta(int32_t i) const;
    Ruta* GetRutaPorDefecto() const { return porDefecto; }
    int32_t GetDescartadas() const { return descartadas; }
    bool IsAsignada() const { return asignada != 0; }

    // The bank in a saved game, in its fields' order: the configured byte, the route count and
    // each route, the byte telling it follows a route given from outside, and the default
    // route's name (32 bytes, zero for none). A load that fails leaves the bank empty.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The name of the cursor's route (32 bytes, zero for none); on load it is looked up in the
    // mission's bank when this bank follows a route given from outside, else among its own
    // routes. The cursor's index, direction and rounds are its owner's to save.
    int32_t SerializaCursor(int32_t direccion, FlujoGrabaCarga* flujo, CursorRuta& cursor);

    uint8_t configurado = 0;

private:
    // The route of a name read back from a save: the first of exactly that name, else the last
    // of that name without regard to case; none for an empty name.
    Ruta* BuscaRutaGuardada(const char* nombre) const;

    std::vector<std::unique_ptr<Ruta>> rutas;
    uint8_t asignada = 0;
    Ruta* porDefecto = nullptr;
    int32_t descartadas = 0;
};
