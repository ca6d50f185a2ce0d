// The pose controllers of animals with a bending body and tail: the walrus ("MORSA") and the
// crocodile ("COCODRILO"). Seven nodes, one angle each, bend the animation's rotation: the first
// node nods (about y), the other six sway (about z).
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlAnimalCola : public GEControlModelo {
public:
    static constexpr int32_t kNumNodos = 7;

    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float angulos[kNumNodos] = {};
    int32_t nodos[kNumNodos] = {0, 1, 2, 3, 4, 5, 6};

private:
    int32_t Slot(uint32_t nodo) const;
};

class GEControlAnimalBip : public GEControlAnimalCola {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};

// The shark's pose controller ("TIBURON"): the body nods by cabeceo; the head, dorsal fin, tail
// root and tail each bend the animation by their own turn and nod.
class GEControlTiburon : public GEControlModelo {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float cabeceo = 0.0f;
    float giro[4] = {};
    float cabeceos[4] = {};
    int32_t nodoCuerpo = 0;
    int32_t nodos[4] = {1, 2, 3, 4};  // head, dorsal fin, tail root, tail
};

// Animals whose model is posed by the animation alone ("ELEFANTE", "CABALLO").
class GEControlElefante : public GEControlModelo {
public:
    bool IsNodoControlado(uint32_t) const override { return false; }
    bool CalculaNodo(uint32_t, GENodoPose&, const GENodoPose*, const GENodoEsqueleto*, const GENodoEsqueleto&) override
    {
        return false;
    }
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }
};

class GEControlCaballo : public GEControlElefante {};
