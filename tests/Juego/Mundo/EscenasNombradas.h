#pragma once
// A world of named scenes, as the running world (`g_Mundo`) for as long as it lives: scene i has
// the name given and, when boxes are given, one floor polygon over its box at the box's height, so
// that what reads a scene by name and a floor under a point finds them as in a loaded mission.
// Without boxes the scenes are empty. One scene may instead stand on a described sector.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace prueba_mundo {

struct EscenaNombrada {
    std::string nombre;
    // x0, y0, x1, y1 and the height; no floor without it.
    std::optional<std::vector<float>> caja;
};

class EscenasNombradas {
public:
    explicit EscenasNombradas(const std::vector<EscenaNombrada>& escenas)
    {
        const int32_t n = int32_t(escenas.size());
        bool conSuelos = false;
        for (const EscenaNombrada& e : escenas) conSuelos = conSuelos || e.caja.has_value();
        if (conSuelos) {
            CargadorSectores cargador;
            EXPECT_EQ(cargador.Prepara(n), 0);
            for (int32_t i = 0; i < n; ++i) {
                const auto& c = escenas[size_t(i)].caja;
                EXPECT_TRUE(c.has_value()) << "every scene has its floor, or none has";
                if (!c) continue;
                demo::MallaSector malla;
                prueba::Caja(malla, (*c)[0], (*c)[1], (*c)[2], (*c)[3], (*c)[4]);
                const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("ESCENA", {}));
                EXPECT_EQ(cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "ESCENA.SEC", i), 0);
            }
            PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        } else {
            // Empty scenes: nothing stands under or over any point.
            auto lista = std::make_unique<ListaGeometriasEscenario>();
            EXPECT_EQ(lista->Asigna(n, nullptr), 0);
            PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        }
        std::vector<std::string> nombres;
        for (const EscenaNombrada& e : escenas) nombres.push_back(e.nombre);
        Publica(nombres);
    }
    // One scene of that name whose floor is the described sector.
    EscenasNombradas(const std::string& nombre, const demo::SectorDescrito& sector)
    {
        CargadorSectores cargador;
        EXPECT_EQ(cargador.Prepara(1), 0);
        const std::vector<uint8_t> bytes = demo::EscribeSector(sector);
        EXPECT_EQ(cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "ESCENA.SEC", 0), 0);
        cargador.MarcaPoligonosCubiertos();
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        Publica({nombre});
    }
    ~EscenasNombradas() { InstalacionJuego::PublicaMundo(antes); }
    EscenasNombradas(const EscenasNombradas&) = delete;
    EscenasNombradas& operator=(const EscenasNombradas&) = delete;

    // The floor of scene i (null without one).
    PoligonoMapa* Suelo(int32_t i) const
    {
        GeometriaEscenario* g = mundo.GetGeometriaEscenario(i);
        return g != nullptr ? g->GetPoligono(0) : nullptr;
    }

    Mundo mundo;

private:
    // The scenarios by name over the geometries, and the world published as the running one.
    void Publica(const std::vector<std::string>& nombres)
    {
        auto* lista = new ListaEscenarios;
        PonPropio(mundo.Gestores().GetEscenarios(), lista);
        lista->SetGeometrias(mundo.Gestores().GetGeometrias().get());
        for (const std::string& nombre : nombres) {
            auto escenario = std::make_unique<Escenario>();
            escenario->indice = int32_t(lista->escenarios.size());
            escenario->nombre = nombre;
            escenario->definido = 1;
            escenario->lista = lista;
            lista->escenarios.push_back(std::move(escenario));
        }
        lista->numEscenarios = int32_t(nombres.size());
        antes = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }

    Mundo* antes = nullptr;
};

}  // namespace prueba_mundo
