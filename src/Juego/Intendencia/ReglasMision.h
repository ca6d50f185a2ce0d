// The mission logic's list of rules ("REGLAS", one rule per child, in file order) and the
// mission's route list ("BANCORUTAS"). The rule list passes on to every rule, in list order, its
// start on the first tick, its evaluation on every tick, every fired mission event, every death,
// every object put into or taken out of a container and the linking after a saved game is read.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/Regla.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;
class Ruta;

class ReglasMision {
public:
    // One rule per child, each read whatever the others' answers (a rule that cannot be read
    // whole stays in the list, inactive). 0.
    int32_t Lee(const NodoDatos* nodo);
    void Inicia();
    void Actualiza();
    void Termina();
    // A fired mission event, with parameter 0.
    void RecibeEvento(uint32_t codigo);
    void NotificaMuerte(Bicho* bicho);
    void NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor);
    void NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor);
    void Libera();
    // The loaded byte, the count, the presence word, then each rule's block.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumReglas() const { return int32_t(reglas.size()); }
    Regla* GetRegla(int32_t i) const { return i >= 0 && size_t(i) < reglas.size() ? reglas[size_t(i)].get() : nullptr; }

    uint8_t configurado = 0;

private:
    std::vector<std::unique_ptr<Regla>> reglas;
};

// The mission's routes, each read by the route reader of the navigation and named by its route.
// The navigation reads no route yet, so every route of "RUTAS" is dropped as a route that fails to
// read, and the bank holds none.
class BancoRutas {
public:
    // The children of "RUTAS": 0, with the number of routes dropped.
    int32_t LeeRutasMision(const NodoDatos* nodo);
    // The first route of that exact name; none while the bank holds none.
    Ruta* BuscaRuta(const char* nombre) const;
    void LiberaRutasMision();
    int32_t GetNumRutas() const { return 0; }
    int32_t GetDescartadas() const { return descartadas; }
    // The loaded byte and the route count (always 0: a saved route could not be read back).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    int32_t descartadas = 0;
};
