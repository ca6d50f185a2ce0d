// A small running world for patrols: the soldiers' world of MundoSoldadoPrueba.h (one scene
// "EXTERIOR" with a floor from -5000 to 5000, the running mission's macro set, the uniform and
// weapon macros) with the macro "PATRULLE" a patrol makes its soldiers from (a German soldier
// with a vision and the patrolling soldier's behaviour), the global parameters the patrol and its
// soldiers read, and a difficulty chosen by each test.
#pragma once

#include <memory>
#include <string>

#include "../MundoSoldadoPrueba.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Percepcion/CarasVista.h"
#include "data/Dificultad.h"

namespace prueba_patrulla {

inline int32_t g_dificultadPatrulla = 0;

// The soldier macro; `Anima` names the soldier's animation set (the key of its uniform and
// weapons), which the test world has no file of.
inline const char* const kMacroPatrulle =
    "P Token\nP PosMundo\nP Angulo 0\nP Anima\nP Vigilador [ ]\n---"
    "[ .TOKEN $Token .BANDO ALEMAN .POS $PosMundo .ANGULO $Angulo .VISTA ( VistaTriangular [ ] )"
    "  .COMPORTAMIENTO ( ComporPatrullero [ .VIGILADOR $Vigilador .MUERTE [ .QUIERO_CADAVERES 1 ] .DISPARADOR [ ]"
    "  .GESTOR_MOVIMIENTO [ ] ] ) ]";

class MundoPatrulla : public prueba_ia::MundoSoldado {
protected:
    MundoPatrulla()
    {
        PonFuncionDificultad([] { return g_dificultadPatrulla; });
        g_dificultadPatrulla = 0;
        Define("PATRULLE", kMacroPatrulle);
        Define("UNIFORME_METRALLERO", prueba_ia::MacroUniforme("UNIFORME_METRALLERO", "RANGO_SOLDADO"));
        Define("UNIFORME_FUSILERO", prueba_ia::MacroUniforme("UNIFORME_FUSILERO", "RANGO_SOLDADO"));
        Parametros("( TICKS_ESPERA_VISTA_MODO_FACIL INT 50 ) ( TIEMPO_PARA_LA_CALMA INT 300 )"
                   " ( TIEMPO_ATONTADO INT 250 ) ( TIEMPO_ATONTADO_FACIL INT 500 ) ( TIEMPO_EMPUJADO INT 50 )"
                   " ( QUIERO_CADAVERES BOOL 1 ) ( MULTIPLO_VIDA_ALEMANES_FACIL FLOAT 1 )"
                   " ( MULTIPLO_VIDA_ALEMANES_NORMAL FLOAT 1 ) ( MULTIPLO_VIDA_ALEMANES_DIFICIL FLOAT 1 )");
        // The soldiers' movement managers take their path tools from the pool; their visions are
        // configured by the senses' face.
        EXPECT_EQ(CreaPoolPathTools(64), 0);
        PonServiciosSentidosBicho(&sentidos);
    }
    ~MundoPatrulla() override
    {
        patrullas.clear();
        // The soldiers go with the world while the senses' face still takes their visions back.
        mundo.Libera();
        PonServiciosSentidosBicho(nullptr);
        PonFuncionDificultad(nullptr);
        LiberaPoolPathTools();
    }

    void Parametros(const std::string& datos)
    {
        ASSERT_EQ(textoParametros.LeeTexto(("[ .DATOS_POR_NOMBRE ( " + datos + " ) ]").c_str(), nullptr), 0);
        parametros.LeeDe(*textoParametros.GetRaiz());
    }

    // A patrol read from the keys of its node (kept by the fixture); its reading's answer in
    // `resultado`.
    EntePatrulla& Lee(const std::string& claves, int32_t* resultado = nullptr)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto patrulla = std::make_unique<EntePatrulla>();
        const int32_t r = patrulla->Lee(fichero->GetRaiz());
        if (resultado != nullptr) *resultado = r;
        ficheros.push_back(std::move(fichero));
        patrullas.push_back(std::move(patrulla));
        return *patrullas.back();
    }

    ServiciosSentidosVista sentidos;
    FicheroDatosTexto textoParametros;
    std::vector<std::unique_ptr<EntePatrulla>> patrullas;
};

}  // namespace prueba_patrulla
