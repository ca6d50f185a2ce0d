// The demo mission's enemy soldiers: made by class name when the mission loads, armed and dressed
// from their animation sets, idle on their posts; a saved game brings them back as they were,
// one of them in the middle of a walk that then goes on to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_mision;

constexpr const char* kPartida = "OUTPUT\\SOLDADOS.SAV";

std::vector<uint8_t> BloqueMundo()
{
    FlujoEscrituraMemoria flujo(4096, 4096);
    EXPECT_TRUE(g_Mundo->GrabaCargaBloque(GRABA, &flujo));
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

ComporAlemanScript* Soldado(const char* nombre)
{
    Bicho* b = g_Mundo != nullptr ? g_Mundo->BuscaBicho(nombre) : nullptr;
    return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
}

// Frames of the mission: its update, then its drawing (a loaded game waits for one).
class Fotogramas {
public:
    Fotogramas()
    {
        superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    ~Fotogramas() { superficie.Desbloquea(vista); }
    void Avanza(Mision& m, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            m.Actualiza(true);
            m.Pinta(lienzo);
        }
    }

private:
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
};

using SoldadosDemo = EntornoMision;

TEST_F(SoldadosDemo, TheSoldiersIdleOnTheirPostsAndComeBackFromASavedGame)
{
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    struct Caso {
        const char* nombre;
        const char* animacion;
        int32_t tipoPuesto;  // 2: he patrols his recorded round; 3: he stands still
    } casos[] = {{"Guardia1", "AleFus.ani", 2}, {"Centinela", "alemet.ani", 3}};
    std::vector<Vector3D> posiciones;
    for (const Caso& c : casos) {
        ComporAlemanScript* s = Soldado(c.nombre);
        ASSERT_NE(s, nullptr) << c.nombre;
        EXPECT_STREQ(s->animacion, c.animacion);
        EXPECT_EQ(s->GetDueno()->GetTipoCompor(), TIPO_COMPOR_SOLDADO);
        EXPECT_EQ(s->GetDueno()->GetDatosTipo(), &s->GetBloque());
        posiciones.push_back(s->GetDueno()->GetPosicion());
    }
    EXPECT_EQ(Soldado("Guardia1")->numEventosRuta, 1);
    fotogramas.Avanza(mision, 40);
    for (size_t i = 0; i < std::size(casos); ++i) {
        ComporAlemanScript* s = Soldado(casos[i].nombre);
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(s->GetBloque().estado, SOLDADO_PUESTO);
        EXPECT_EQ(s->GetBloque().tipoEstado8, casos[i].tipoPuesto);
        if (casos[i].tipoPuesto == 2) continue;
        const Vector3D& p = s->GetDueno()->GetPosicion();
        EXPECT_NEAR(p.x, posiciones[i].x, 0.01f);
        EXPECT_NEAR(p.y, posiciones[i].y, 0.01f);
    }
    // The sentry is sent to a point of the floor he stands on and saved on his way.
    ComporAlemanScript* centinela = Soldado("Centinela");
    GestorMovimiento* gestor = centinela->GetGestorMovimiento();
    ASSERT_NE(gestor, nullptr);
    PosMundo destino;
    const Vector3D& desde = centinela->GetDueno()->GetPosicion();
    destino.x = desde.x + 30.0f;
    destino.y = desde.y + 20.0f;
    destino.z = desde.z;
    destino.poligono = centinela->GetDueno()->GetPoligono();
    ASSERT_FALSE(gestor->IrAPosicion(destino, 2.0f, 0, 0, 0, 0, 0));
    centinela->bloque.estado = SOLDADO_YENDO_A_PUNTO;
    fotogramas.Avanza(mision, 5);
    ASSERT_EQ(gestor->GetEstado(), GM_EN_CURSO);
    const int32_t comando = gestor->GetComando();
    const uint32_t palabra = gestor->GetPalabraEstado();
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    CuentaUnaCarga();
    const std::vector<uint8_t> mundo = BloqueMundo();
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    EXPECT_EQ(BloqueMundo(), mundo) << "the same bytes again";
    centinela = Soldado("Centinela");
    ASSERT_NE(centinela, nullptr);
    EXPECT_EQ(centinela->GetBloque().estado, SOLDADO_YENDO_A_PUNTO);
    gestor = centinela->GetGestorMovimiento();
    ASSERT_NE(gestor, nullptr);
    EXPECT_EQ(gestor->GetComando(), comando);
    EXPECT_EQ(gestor->GetPalabraEstado(), palabra);
    EXPECT_EQ(Soldado("Guardia1")->numEventosRuta, 1);
    // The walk goes on to its end, and the soldier returns to its post.
    for (int32_t i = 0; i < 400 && centinela->GetBloque().estado == SOLDADO_YENDO_A_PUNTO; ++i)
        fotogramas.Avanza(cargada, 1);
    EXPECT_EQ(centinela->GetBloque().estado, SOLDADO_PUESTO);
    const Vector3D& llegada = centinela->GetDueno()->GetPosicion();
    EXPECT_LT(std::hypot(llegada.x - destino.x, llegada.y - destino.y), 10.0f);
    cargada.Descarga();
}

// Each soldier's aiming controller holds the record of his own animation set, found by the set's
// name when he is bound; a saved game keeps it.
TEST_F(SoldadosDemo, TheShootersHoldTheRecordOfTheirSoldiersAnimationSet)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const char* const nombres[] = {"Guardia1", "Centinela"};
    auto comprueba = [](const char* nombre) {
        SCOPED_TRACE(nombre);
        ComporAlemanScript* s = Soldado(nombre);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->GetDisparador(), nullptr);
        AtributosAnimacion esperado;
        ASSERT_TRUE(BuscaUniforme(s->animacion, esperado)) << s->animacion;
        EXPECT_NE(esperado.arma, 0);
        EXPECT_EQ(esperado.bando, 1);
        AtributosAnimacion leido;
        std::memcpy(&leido, s->GetDisparador()->apuntado.registroArma, sizeof leido);
        EXPECT_TRUE(IgualesAtributos(leido, esperado));
        EXPECT_EQ(leido.rango, esperado.rango);
        EXPECT_EQ(leido.texto, esperado.texto);
    };
    for (const char* n : nombres) comprueba(n);
    ASSERT_EQ(mision.GrabaPartida("OUTPUT\\SOLDADOS_REGISTRO.SAV"), 0);
    mision.Descarga();
    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida("OUTPUT\\SOLDADOS_REGISTRO.SAV"), 0);
    for (const char* n : nombres) comprueba(n);
    cargada.Descarga();
}

}  // namespace
