// The demo data set as the game sees it for the mission tests: a fresh install folder of the
// test's own, with the demo's two packs mounted (and no global parameters), the game's parts
// installed, and an application that records what the mission asks of it. Mission files written
// by a test go loose into the install folder, beside the packed demo mission, so that a variant of
// "DEMO.MIS" finds the demo's sector and scenario files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/TablaAccionesCursorPrueba.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"

namespace prueba_mision {

namespace fs = std::filesystem;

inline std::string LeeFichero(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The running game as a load of the game just saved will have it: one more saved game loaded. The
// count of loads is the one thing a loaded game holds that the game it was saved from does not.
inline void CuentaUnaCarga()
{
    ASSERT_NE(g_Mundo, nullptr);
    ASSERT_NE(g_Mundo->Gestores().GetIntendencia(), nullptr);
    g_Mundo->Gestores().GetIntendencia()->CuentaCarga();
}

// The application side: what the mission asked for.
class AplicacionPrueba : public AplicacionMision {
public:
    void PideFin(int32_t resultado, const char* texto) override
    {
        fines.push_back(std::to_string(resultado) + ":" + (texto ? texto : ""));
    }
    void PideFinPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]) override
    {
        fines.push_back(std::to_string(resultado) + ":" + (texto ? texto : "") + ":" + std::to_string(valores[8]));
    }
    bool DescuentaPausa() override
    {
        ++pausasContadas;
        return !pausada;
    }
    bool GetInterruptor(int32_t n) override { return n >= 1 && n <= 5 && interruptores[n - 1]; }
    void SeleccionaEnPantalla(const char* texto) override { selecciones.push_back(texto ? texto : ""); }
    void SetInterruptor(int32_t n, bool activo) override
    {
        if (n >= 1 && n <= 5) interruptores[n - 1] = activo;
    }
    uint8_t GetInvulnerabilidadSecuencia() override { return invulnerabilidad; }
    void SetInvulnerabilidadSecuencia(uint8_t v) override { invulnerabilidad = v; }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }

    std::vector<std::string> fines;
    std::vector<std::string> selecciones;
    int32_t pausasContadas = 0;
    bool pausada = false;
    bool interruptores[5] = {};
    uint8_t invulnerabilidad = 0;
    bool cursorVisible = true;
};

class EntornoMision : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo = BRDL_DIR_DEMO;
        instalacion = fs::path(testing::TempDir()) /
                      ("mision_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(instalacion);
        fs::create_directories(instalacion / "DATA" / "MISIONES" / "DEMO");
        fs::create_directories(instalacion / "OUTPUT");
        ASSERT_EQ(sistema.Inicializa((instalacion.string() + "/").c_str()), 0);
        ASSERT_EQ(sistema.Monta((demo + "DATA2.PCK").c_str(), false), 0);
        ASSERT_EQ(sistema.Monta((demo + "DATA.PCK").c_str(), false), 0);
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        gestorAnterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        // No global parameters: a world loaded with them changes tables the other tests read.
        parametrosAnterior = g_ParGlobal;
        g_ParGlobal = nullptr;
        ASSERT_EQ(InstalacionJuego::Instancia().Instala(), 0);
        mision.SetAplicacion(&app);
        textoDemo = LeeFichero(fs::path(demo) / "DATA" / "MISIONES" / "DEMO" / "DEMO.MIS");
        ASSERT_FALSE(textoDemo.empty());
    }
    void TearDown() override
    {
        mision.Descarga();
        InstalacionJuego::Instancia().Retira();
        g_ParGlobal = parametrosAnterior;
        g_GestorFicherosDatos = gestorAnterior;
        g_SistemaFicheros = sistemaAnterior;
        std::error_code ec;
        fs::remove_all(instalacion, ec);
    }

    // A mission file of the demo folder, loose in the install folder.
    void EscribeMision(const std::string& nombre, const std::string& texto)
    {
        std::ofstream(instalacion / "DATA" / "MISIONES" / "DEMO" / (nombre + ".MIS"), std::ios::binary) << texto;
    }
    // The demo mission's text with one piece replaced (the piece must be there).
    std::string Cambia(const std::string& de, const std::string& a) const
    {
        std::string t = textoDemo;
        const size_t i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        if (i != std::string::npos) t.replace(i, de.size(), a);
        return t;
    }

    std::string demo;
    fs::path instalacion;
    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* gestorAnterior = nullptr;
    ParGlobal* parametrosAnterior = nullptr;
    AplicacionPrueba app;
    TablaAccionesCursorPrueba accionesCursor;
    Mision mision;
    std::string textoDemo;
};

}  // namespace prueba_mision
