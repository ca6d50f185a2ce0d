// The scene of the benchmarks that strike creatures (bullet impacts, blasts): a world of one square
// walkable floor, published as the running world, with creatures standing on it at seeded random
// places, each a cylinder of collision with a behaviour that counts the events it receives, all in
// the world's collision list.
#pragma once

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "formatos/EscritorSectores.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace bench {

// A small linear congruential stream, the same numbers on every machine.
struct Aleatorio {
    uint32_t x;
    float Siguiente(float maximo)
    {
        x = x * 214013u + 2531011u;
        return static_cast<float>((x >> 16) & 0x7fff) / 32767.0f * maximo;
    }
};

// Counts the events a creature receives (each strike sends one).
class ComporCuenta : public Compor {
public:
    void RecibeEvento(int32_t, void*) override { ++golpes; }
    int golpes = 0;
};

struct CriaturasEnSuelo {
    // `criaturas` creatures on a floor `lado` units square, their cylinders `radio` wide and `altura`
    // high; the places drawn from `semilla`, whose stream `aleatorio` goes on for the caller.
    CriaturasEnSuelo(int criaturas, float lado, float radio, float altura, uint32_t semilla) : aleatorio{semilla}
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        demo::MallaSector malla;
        demo::PoligonoSector& p = malla.Anade({{0, 0}, {lado, 0}, {lado, lado}, {0, lado}});
        demo::PonPlano(p, 0);
        p.flags |= POLIGONO_TRANSITABLE;
        const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("S", {}));
        CargadorSectores cargador;
        if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "S.SEC", 0) != 0)
            return;
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        suelo = mundo.GetGeometriaEscenario(0)->GetPoligonoPorIndice(0);
        volumen.SetCilindro(altura, radio);
        for (int i = 0; i < criaturas; ++i) {
            Bicho& b = bichos.emplace_back();
            b.SetEscenario(0);
            b.PonPosicion({aleatorio.Siguiente(lado), aleatorio.Siguiente(lado), 0});
            b.SetPoligono(suelo);
            b.SetVolumenColision(&volumen);
            b.PonCompor(&compors.emplace_back());
            mundo.Listas().GetListaChoc().GetElementos().Anade(&b);
        }
        listo = true;
    }
    ~CriaturasEnSuelo()
    {
        for (Bicho& b : bichos) {
            b.SueltaCompor();
            b.SueltaVolumenColision();
        }
        InstalacionJuego::PublicaMundo(nullptr);
    }
    CriaturasEnSuelo(const CriaturasEnSuelo&) = delete;
    CriaturasEnSuelo& operator=(const CriaturasEnSuelo&) = delete;

    int Golpes() const
    {
        int golpes = 0;
        for (const ComporCuenta& c : compors) golpes += c.golpes;
        return golpes;
    }

    std::deque<ComporCuenta> compors;
    std::deque<Bicho> bichos;
    Cilindro volumen;
    ::Mundo mundo;
    PoligonoMapa* suelo = nullptr;
    Aleatorio aleatorio;
    bool listo = false;  // false when the floor could not be built
};

}  // namespace bench
