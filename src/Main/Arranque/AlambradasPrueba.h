// The test wire fences of a developer run ("-PruebaAlambrada F"), a test harness: the game has no
// behaviour for barbed-wire fences yet, so no bicho reads as one to the soldiers; with the switch
// these test fences stand behind the soldier's orders' face in its place. Each one is a bicho of
// the world by name with what a soldier reads of a fence: where he stands to cut it (with the floor
// under that point), its waiting points (the harness's own named positions, "ESPERA_FENCE_N" from
// 1 on, outside the world's position bank so that the world stays as the mission made it), whether
// someone is on his way to cut it and whether it is cut. It answers the events the soldiers send
// it (156 with 1 or 0: busy or no longer; 46: cut, once), and writes each down with the mission's
// tick:
//   "Prueba: alambrada TICK FENCE ocupada 1|0"  (the busy flag set or cleared)
//   "Prueba: alambrada TICK FENCE cortada"      (cut)
// The fences' flags and waiting points are the harness's own: a saved game does not keep them.
//
// The file is outside input, one fence a line ('#' starts a comment):
//   ALAMBRADA NAME X Y Z [ESPERA X Y Z [X Y Z ...]]
// NAME the fence's bicho (at most 20 characters), X Y Z its cutting place, then 1 to 16 waiting
// points in the fence's scenario. A malformed line is refused with its number.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/IA/ServiciosOrdenesSoldado.h"

struct AlambradaGuion {
    std::string nombre;
    Vector3D corte;
    std::vector<Vector3D> esperas;
};

// Reads a fence file; false, with "line N: <why>" in `error`, at the first bad line.
bool LeeGuionAlambradas(const std::string& texto, std::vector<AlambradaGuion>& alambradas, std::string& error);

class AlambradasPrueba : public ServiciosOrdenesSoldado {
public:
    // `tick` tells the mission's tick; `escribe` takes each written line.
    AlambradasPrueba(std::vector<AlambradaGuion> alambradas, std::function<int32_t()> tick,
                     std::function<void(const std::string&)> escribe);
    ~AlambradasPrueba() override;

    // The fences' part only; no post reports an intruder.
    bool IsParteLlena(const char* dueno) const override;

    bool IsAlambrada(const Bicho* b) override { return De(b) != nullptr; }
    bool IsCortada(const Bicho* b) override;
    bool IsOcupada(const Bicho* b) override;
    bool GetPosicionCorte(const Bicho* b, PosicionObjetivo& corte) override;
    PosicionNombrada* BuscaUltimaEsperaLibre(Bicho* b) override;
    void AvisaAlambrada(Bicho* alambrada, int32_t evento, int32_t* valor) override;

private:
    struct Alambrada {
        AlambradaGuion guion;
        bool ocupada = false;
        bool cortada = false;
        std::vector<std::unique_ptr<PosicionNombrada>> esperas;
    };
    // The test fence of that bicho (by its name, letter case ignored); null for any other.
    Alambrada* De(const Bicho* b);
    void Escribe(const Alambrada& a, const std::string& resto);

    std::vector<Alambrada> alambradas;
    std::function<int32_t()> tick;
    std::function<void(const std::string&)> escribe;
};
