#pragma once
// A world of characters made by name and a mission logic read from a section text, for the rules'
// conditions and operations: each case is a rule whose operation sets the flag "SI" and whose
// else-operation clears it, so that the flag tells after each tick whether the condition held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

namespace prueba_reglas {

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;

// The rule around one condition: "SI" follows the condition tick by tick.
inline std::string ReglaSobre(const std::string& condicion)
{
    return "[ .NOMBRE PRUEBA .CONDICIONES ( ( " + condicion +
           " ) ) .OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG SI ] ) ) "
           ".OPERACIONES_CUANDO_NO_SE_CUMPLE ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG SI .SETALVALOR 0 ] ) ) ]";
}

class ReglasDelMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }
    void TearDown() override
    {
        logica.reset();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    Bicho* Nuevo(const char* nombre, const char* bando = "ALEMAN")
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, bando, "", nullptr), 0);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        return b;
    }
    // The mission logic of the section's inner keys, with the flags "SI" and "OTRO" first.
    Intendencia& Lee(const std::string& claves)
    {
        logica = std::make_unique<prueba_intendencia::IntendenciaLeida>("[ .FLAGS ( SI OTRO ) " + claves + " ]");
        EXPECT_EQ(logica->resultado, 0) << claves;
        return logica->intendencia;
    }
    Intendencia& Logica() { return logica->intendencia; }
    uint8_t Flag(const char* nombre) const
    {
        const FlagsIntendencia& f = *logica->intendencia.GetFlags();
        return f.GetValor(f.GetIndiceFlag(nombre));
    }
    // One tick of the mission logic; the flag "SI" after it.
    uint8_t Tick()
    {
        logica->intendencia.Actualiza();
        return Flag("SI");
    }
    bool ReglaActiva(int32_t i = 0) const
    {
        const Regla* r = logica->intendencia.GetReglas() ? logica->intendencia.GetReglas()->GetRegla(i) : nullptr;
        return r && r->IsActiva();
    }
    void Lanza(const char* evento) { logica->intendencia.LanzaEvento(prueba_intendencia::Codigo(evento)); }

    Mundo mundo;
    Mundo* anterior = nullptr;
    std::unique_ptr<prueba_intendencia::IntendenciaLeida> logica;
};

}  // namespace prueba_reglas
