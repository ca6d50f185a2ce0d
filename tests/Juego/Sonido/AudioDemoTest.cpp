// The demo mission's audio: the world's sound steps installed, the mission loaded from the demo
// data set, then its ambient sources, its music list and its spoken replies read from what the
// demo writer made, and every code of the physical sound table found in the demo's sound list.
#include <gtest/gtest.h>

#include <optional>

#include "Juego/Motores/PathTool.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Mundo/PasosSonidoMundo.h"
#include "Juego/Sonido/RespuestasVoz.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "comun/JuegoInstalado.h"
#include "data/FicheroDatos.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSndFis.h"

using namespace prueba_mundo;

namespace {

class IdentidadesDemo : public ServiciosAudio {
public:
    int32_t GetNumIdentidades() override { return RespuestasVoz::NUM_VOCES; }
    const char* GetNombreIdentidad(int32_t i) override { return RespuestasVoz::NOMBRES_VOCES[i]; }
    int32_t GetVozIdentidad(int32_t i) override { return i; }
};

class AudioDemo : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        juego.emplace();
    }
    void TearDown() override
    {
        // The world goes first: the game's services free what it made with them.
        EntornoMundo::TearDown();
        juego.reset();
        PonServiciosAudio(nullptr);
    }
    std::optional<prueba::JuegoInstalado> juego;
};

}  // namespace

TEST_F(AudioDemo, LaMisionDeLaDemoSuena)
{
    ASSERT_EQ(CargaDemoComoJuego(), 0);
    ASSERT_TRUE(mundo->Gestores().GetGestorSndFis());
    EXPECT_TRUE(mundo->Gestores().GetGestorSndFis()->IsInicializado());
    ASSERT_TRUE(mundo->Gestores().GetFuentesSonido());
    FuentesSonidoEscenario& fuentes = *mundo->Gestores().GetFuentesSonido().get();
    EXPECT_EQ(fuentes.GetNumEscenarios(), 5);
    ASSERT_EQ(fuentes.GetFuentes(0).size(), 2u);
    EXPECT_EQ(fuentes.GetFuentes(0)[0].codigo, GestorDatosSonido::Codigo("RIOS"));
    EXPECT_EQ(fuentes.GetFuentes(0)[0].numPuntos, 8);
    EXPECT_EQ(fuentes.GetFuentes(1).size(), 1u);
    EXPECT_EQ(fuentes.GetFuentes(2).size(), 1u);
    EXPECT_TRUE(mundo->Gestores().GetGestorSndFis()->IsPrecargado(GestorDatosSonido::Codigo("PAJ1")));

    // The music block of the mission file and the scenarios' music names.
    FicheroDatos* f = gestor.Carga("DATA\\MISIONES\\DEMO\\DEMO.MIS", nullptr);
    ASSERT_NE(f, nullptr);
    ListaMusicas musica;
    ASSERT_EQ(musica.Inicializa(f->GetRaiz()->GetHijo("MUSICA")), 0);
    gestor.LiberaFichero(f);
    EXPECT_EQ(musica.GetPistaEscenario(0), musica.BuscaPista("DEMO"));
    EXPECT_STREQ(musica.GetPista(musica.GetPistaEscenario(0))->fichero, "DEMO.WAV");
    EXPECT_EQ(musica.GetPistaEscenario(1), 0);
    EXPECT_EQ(musica.GetPistaEscenario(2), 0);

    // The spoken replies.
    IdentidadesDemo identidades;
    PonServiciosAudio(&identidades);
    RespuestasVoz voz;
    voz.Carga();
    EXPECT_TRUE(voz.TieneRespuestas(0));
    EXPECT_TRUE(voz.TieneRespuestas(8));
    EXPECT_EQ(voz.GetEntrada(0, 0, 0, 0).listas[0].rutas.size(), 3u);
    EXPECT_EQ(voz.GetEntrada(0, 1, 0, 0).listas[1].rutas, std::vector<std::string>{"ESA\\C_MOVA.WAV"});
    // Read through the voice-set table, the squad's sets: the commando, the spy and the thief.
    PonServiciosAudio(nullptr);
    RespuestasVoz porTabla;
    porTabla.Carga();
    for (int32_t v : {0, 5, 7, 8}) EXPECT_TRUE(porTabla.TieneRespuestas(v)) << v;
    EXPECT_EQ(porTabla.GetEntrada(5, 1, 0, 1).listas[0].rutas, std::vector<std::string>{"ESA\\E_GRUPO.WAV"});

    // Every code of the table has a sound in the demo's list, and its file loads.
    GestorDatosSonido registro;
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    const FilaSonidoFisico* tabla = GestorSndFis::GetTablaFija();
    for (int32_t i = 0; i < GestorSndFis::NUM_FILAS; ++i) {
        SCOPED_TRACE(TextoCodigoSonido(tabla[i].codigo));
        EXPECT_NE(registro.GetDatos(tabla[i].codigo), nullptr);
    }
}
