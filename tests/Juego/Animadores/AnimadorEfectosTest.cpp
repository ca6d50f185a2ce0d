// The animator's effects: each effect an animation asks for made when the animation becomes
// current and ended after it stops asking, blood and its switch, the flame jet's object and its
// clipping at the first wall of the demo map, markers and icons, and what SetActivo removes.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/EfectosAnimador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using prueba::AnimadorAvanza;

// Scenario 0 surfaces divers into scenario 1; both run their effects.
class ServiciosEfectos : public prueba::ServiciosPrueba {
public:
    ServiciosEfectos() { escenarios[0].destinoSalidaBuceo = 1; }
    Escenario* GetEscenario(int32_t i) override { return i >= 0 && i < 2 ? &escenarios[i] : nullptr; }
    bool IsEfectosEscenario(int32_t i) override { return efectos && i >= 0 && i < 2; }
    GeometriaEscenario* GetGeometria(int32_t) override { return nullptr; }
    bool IsMarcadoresPermitidos() override { return marcadores; }
    DatosMisionAnimador* GetDatosMision() override { return datos; }

    Escenario escenarios[2];
    bool efectos = true;
    bool marcadores = true;
    DatosMisionAnimador* datos = nullptr;
};

class DatosPrueba : public DatosMisionAnimador {
public:
    const GEImagen* GetImagenMarcador(int32_t fila) override
    {
        filas.push_back(fila);
        return nullptr;
    }
    const GEImagen* GetImagenIcono(int32_t tipo, int32_t& frames) override
    {
        iconos.push_back(tipo);
        frames = 1;
        return nullptr;
    }
    int32_t GetTipoIconoAccion(int32_t n) override { return 100 + n; }
    std::vector<int32_t> filas, iconos;
};

class AnimadorEfectos : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        PonServiciosAnimador(&efectos);
        efectos.biblioteca = &biblioteca;
        efectos.directorioAnims = &directorio;
        // The flame images of the demo's effects library.
        SistemaFicheros demo;
        demo.Inicializa(BRDL_DIR_DEMO);
        SistemaFicheros* propio = g_SistemaFicheros;
        g_SistemaFicheros = &demo;
        const int32_t cargada = fx.Carga(GELibreriaFX::FICHERO_DEFECTO);
        g_SistemaFicheros = propio;
        demo.Libera();
        ASSERT_EQ(cargada, 0);
        fxAnterior = g_LibreriaFX;
        g_LibreriaFX = &fx;
        Animador::InicializaRepresentaciones();
        suelo.tipoTerreno = TERRENO_ORILLA;
    }
    void TearDown() override
    {
        Animador::LiberaRepresentaciones();
        g_LibreriaFX = fxAnterior;
        prueba::ConAnimador::TearDown();
    }
    void Prepara(Animador& a, const std::string& bloques, const char* inicio)
    {
        Figura(bloques);
        ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion(inicio), -1.0f, 1), 0);
    }
    void Tick(Animador& a) { a.Actualiza(&suelo, 0, 1.0f, 2.0f, 3.0f, false); }

    ServiciosEfectos efectos;
    GELibreriaFX fx;
    GELibreriaFX* fxAnterior = nullptr;
    PoligonoMapa suelo;
};

using Efecto = std::function<const void*(const Animador&)>;

struct CasoEfecto {
    const char* nombre;
    const char* claves;  // of the ANDAR block
    Efecto efecto;
    uint32_t ranura;  // of the main object, or kSinRanura
};

constexpr uint32_t kSinRanura = 99;

const CasoEfecto kEfectos[] = {
    {"sangre", ".BLOOD 1", [](const Animador& a) -> const void* { return a.GetEfectoSangre(); },
     Animador::kRanuraSangre},
    {"sangre bajo el agua", ".BLOOD_UNDERWATER 1", [](const Animador& a) -> const void* { return a.GetEfectoSangre(); },
     Animador::kRanuraSangre},
    {"burbujas", ".BUBBLES 1", [](const Animador& a) -> const void* { return a.GetEfectoBurbujas(); },
     Animador::kRanuraBurbujas},
    {"burbujas en la superficie", ".BUBBLES_SUPERFICIE 1",
     [](const Animador& a) -> const void* { return a.GetEmisorBurbujasSuperficie(); }, kSinRanura},
    {"soplete", ".SOPLETE 1", [](const Animador& a) -> const void* { return a.GetEmisorSoplete(); }, kSinRanura},
    {"chapoteo", ".CHAPOTEO 1", [](const Animador& a) -> const void* { return a.GetEmisorChapoteo(); }, kSinRanura},
    {"orilla", ".CHAPOTEO_ORILLA 1", [](const Animador& a) -> const void* { return a.GetEmisorOrilla(); }, kSinRanura},
    {"remo", ".CHAPOTEO_REMAR 1", [](const Animador& a) -> const void* { return a.GetEmisorRemo(); }, kSinRanura},
    {"humo", ".HUMOTABACO 1 .MARCAS_TIEMPO ( [ .NOMBRE INI_HUMO_1 .POS 2 ] [ .NOMBRE FIN_HUMO_1 .POS 15 ] )",
     [](const Animador& a) -> const void* { return a.GetEmisorHumo(); }, kSinRanura},
    {"lanzallamas", ".LANZALLAMAS 1", [](const Animador& a) -> const void* { return a.GetEfectoLlamarada(); },
     kSinRanura},
};

TEST_F(AnimadorEfectos, CadaEfectoSeHaceConSuAnimacionYTerminaSinElla)
{
    for (const CasoEfecto& c : kEfectos) {
        SCOPED_TRACE(c.nombre);
        AnimadorAvanza a;
        Prepara(a, std::string("[ .SEC ANDAR .CICLICA 1 ") + c.claves + " ] [ .SEC QUIETO .CICLICA 1 ]", "ANDAR");
        for (int32_t i = 0; i < 3; ++i) Tick(a);
        ASSERT_NE(c.efecto(a), nullptr);
        if (c.ranura != kSinRanura) {
            auto* holder = dynamic_cast<GEParteParticulas*>(a.GetObjetoPrincipal()->GetParte(c.ranura));
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->sistema, c.efecto(a));
        }
        ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("QUIETO"), -1.0f, 1), 0);
        int32_t ticks = 0;
        while (c.efecto(a) != nullptr && ticks < 1000) {
            Tick(a);
            ++ticks;
        }
        EXPECT_EQ(c.efecto(a), nullptr);
        if (c.ranura != kSinRanura) {
            EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(c.ranura), nullptr);
        }
        a.Libera();
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
}

TEST_F(AnimadorEfectos, SangreSegunVarianteYPermiso)
{
    struct Caso {
        const char* nombre;
        int32_t variante;
        bool sinSangre;
        uint32_t gotas;  // 0: none made
    };
    const Caso casos[] = {
        {"gotas", 0, false, 32},
        {"nube", 1, false, 60},
        {"otra variante", 2, false, 0},
        {"sin sangre", 0, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        efectos.sinSangre = c.sinSangre;
        AnimadorAvanza a;
        Prepara(a, "[ .SEC ANDAR .CICLICA 1 ]", "ANDAR");
        EXPECT_EQ(a.CreaEfectoSangre(c.variante), 0);
        GESistemaParticulas* s = a.GetEfectoSangre();
        ASSERT_EQ(s != nullptr, c.gotas != 0);
        if (s != nullptr) {
            EXPECT_EQ(s->GetEmisor(0)->numParticulas, c.gotas);
            // A running blood effect is not replaced.
            a.CreaEfectoSangre(1 - c.variante);
            EXPECT_EQ(a.GetEfectoSangre(), s);
        }
        a.Libera();
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
}

TEST_F(AnimadorEfectos, GolpeEscalandoEmpiezaLaSangreDelHumano)
{
    Figura("[ .SEC QUIETO_DE_PIE .USAR QUIETO .CICLICA 1 ] [ .SEC SUBIR_ESCALA .USAR ANDAR .CICLICA 1 ] "
           "[ .SEC HERIDO .USAR SALUDO ]");
    AnimadorHumano a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
    a.PideAvance(31);  // climbing
    ASSERT_EQ(a.GetClaseHerido(), 5);
    EXPECT_EQ(a.GetEfectoSangre(), nullptr);
    a.PideHerido(GetIndiceAnimacion("HERIDO"));
    // The climb goes on, with blood variant 0 at the chest.
    EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("SUBIR_ESCALA"));
    ASSERT_NE(a.GetEfectoSangre(), nullptr);
    EXPECT_EQ(a.GetEfectoSangre()->GetEmisor(0)->numParticulas, 32u);
    a.Libera();
}

TEST_F(AnimadorEfectos, SetActivoQuitaLosEfectosPasajeros)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .CICLICA 1 .LANZALLAMAS 1 .SOPLETE 1 .CHAPOTEO 1 .BLOOD 1 ]", "ANDAR");
    Tick(a);
    ASSERT_NE(a.GetEfectoLlamarada(), nullptr);
    ASSERT_NE(a.GetEmisorSoplete(), nullptr);
    ASSERT_NE(a.GetEmisorChapoteo(), nullptr);
    ASSERT_NE(a.GetEfectoSangre(), nullptr);
    a.SetActivo(true);
    EXPECT_EQ(a.GetEfectoLlamarada(), nullptr);
    EXPECT_EQ(a.GetObjetoLlamarada(), nullptr);
    EXPECT_EQ(a.GetEmisorSoplete(), nullptr);
    EXPECT_EQ(a.GetEmisorChapoteo(), nullptr);
    EXPECT_EQ(a.GetEfectoSangre(), nullptr);
    EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(Animador::kRanuraSangre), nullptr);
    // Only the main object is left in the view.
    EXPECT_EQ(efectos.capas[0].objetos.size(), 1u);
    a.Libera();
    EXPECT_TRUE(efectos.capas[0].objetos.empty());
}

TEST_F(AnimadorEfectos, ChorroSinParedOcupaSuRectanguloEntero)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .CICLICA 1 .LANZALLAMAS 1 ] [ .SEC QUIETO ]", "ANDAR");
    GEObjetoGrafico* o = a.GetObjetoLlamarada();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->capa, 0);
    Tick(a);
    const GEReferenciaOrden& r = o->GetReferencia();
    ASSERT_EQ(r.GetTipo(), uint32_t(GEReferenciaOrden::TIPO_CONTORNO));
    ASSERT_EQ(r.GetNumVertices(), 4u);
    EXPECT_FLOAT_EQ(r.GetVertices()[0].x, -1.0f);
    EXPECT_FLOAT_EQ(r.GetVertices()[1].x, 120.0f);
    EXPECT_FLOAT_EQ(r.GetVertices()[2].y, 10.0f);
    EXPECT_EQ(a.GetPlanoCorte(), nullptr);
    // The jet starts at the flame-thrower tip: the tip's point turned and moved to the creature.
    const Vector3D punta = a.GetPosicionNodoGirada("Lanzallamas", nullptr);
    EXPECT_NEAR(o->posicionReferencia[0], punta.x + 1.0f, 1e-4f);
    EXPECT_NEAR(o->posicionReferencia[2], punta.z + 3.0f, 1e-4f);
    // Another scenario hides it; it fades out and goes with its object.
    a.CambiaEscenario(1, nullptr);
    EXPECT_FALSE(a.GetEfectoLlamarada()->IsEncendido());
    EXPECT_TRUE(efectos.capas[1].Contiene(o));
    a.Libera();
}

TEST_F(AnimadorEfectos, MarcadorEIcono)
{
    DatosPrueba datos;
    efectos.datos = &datos;
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .CICLICA 1 ]", "ANDAR");
    a.SetMarcador(2);
    ASSERT_NE(a.GetParteMarcador(), nullptr);
    EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(Animador::kRanuraMarcador), a.GetParteMarcador());
    EXPECT_EQ(datos.filas, (std::vector<int32_t>{1}));
    Tick(a);  // re-applied every visible tick
    EXPECT_EQ(datos.filas, (std::vector<int32_t>{1, 1}));
    a.SetMarcador(0);
    EXPECT_EQ(a.GetParteMarcador(), nullptr);
    EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(Animador::kRanuraMarcador), nullptr);
    efectos.marcadores = false;
    a.SetMarcador(1);
    EXPECT_EQ(a.GetParteMarcador(), nullptr);

    a.SetIconoAccion(21);  // out of range: nothing
    EXPECT_EQ(a.GetParteIcono(), nullptr);
    a.SetIconoAccion(3);
    ASSERT_NE(a.GetParteIcono(), nullptr);
    EXPECT_EQ(a.GetTipoIcono(), 103);
    bool encontrado = false;
    const Vector3D cabeza = a.GetPosicionNodoPorNombre("Bip01 Head", encontrado);
    ASSERT_TRUE(encontrado);
    // Above the head as the model is drawn, scaled up by its corpulence.
    ASSERT_NE(a.GetModelo(), nullptr);
    a.GetModelo()->SetEscala(2.0f);
    Tick(a);
    EXPECT_FLOAT_EQ(a.GetParteIcono()->desplazamientoSprite[0], cabeza.x * 2.0f);
    EXPECT_FLOAT_EQ(a.GetParteIcono()->desplazamientoSprite[2], cabeza.z * 2.0f + 15.0f);
    EXPECT_EQ(datos.iconos.back(), 103);
    a.SetIcono(0);
    EXPECT_EQ(a.GetParteIcono(), nullptr);
    EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(Animador::kRanuraIcono), nullptr);
    a.Libera();
}

TEST_F(AnimadorEfectos, BurbujasDeSuperficieLleganAlPuntoEn50Ticks)
{
    AnimadorAvanza a;
    Prepara(a, "[ .SEC ANDAR .CICLICA 1 .BUBBLES_SUPERFICIE 1 ]", "ANDAR");
    Tick(a);
    EmisorEfectos* em = a.GetEmisorBurbujasSuperficie();
    ASSERT_NE(em, nullptr);
    EXPECT_EQ(em->GetEscenario(), 1);  // where the diver surfaces
    ASSERT_TRUE(efectos.capas[1].Contiene(em->GetObjeto()));
    // The creature moves away: the set glides to the new point over 50 ticks.
    for (int32_t i = 0; i < 49; ++i) Tick(a);
    // After 50 ticks the set takes a new target and reaches it in 50 more.
    const Vector3D antes = em->posicion;
    a.Actualiza(&suelo, 0, 41.0f, 2.0f, 3.0f, false);
    bool encontrado = false;
    const Vector3D cabeza = a.GetPosicionNodoPorNombre("Bip01 Head", encontrado);
    ASSERT_TRUE(encontrado);
    const float objetivoX = cabeza.x + 41.0f, objetivoY = cabeza.y + 2.0f;
    EXPECT_NEAR(em->posicion.x, antes.x + (objetivoX - antes.x) * 0.02f, 0.01f);
    for (int32_t i = 0; i < 49; ++i) a.Actualiza(&suelo, 0, 41.0f, 2.0f, 3.0f, false);
    EXPECT_NEAR(em->posicion.x, objetivoX, 0.01f);
    EXPECT_NEAR(em->posicion.y, objetivoY, 0.01f);
    a.Libera();
}

// The demo map: jets from points of scenario 0, each way round. A jet that meets a wall is cut at
// the first one: nothing stops it before, and its plane keeps its origin on the near side.
TEST(ChorroEnElMapaDemo, SeCortaEnLaPrimeraPared)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    GeometriaEscenario* g = escena.GetMundo().GetGeometriaEscenario(0);
    ASSERT_NE(g, nullptr);
    Punto2D inferior, superior;
    g->GetLimitesRejilla(inferior, superior);
    int32_t cortados = 0, libres = 0;
    for (int32_t iy = 1; iy < 8; ++iy)
        for (int32_t ix = 1; ix < 8; ++ix) {
            const float x = inferior.x + (superior.x - inferior.x) * float(ix) / 8.0f;
            const float y = inferior.y + (superior.y - inferior.y) * float(iy) / 8.0f;
            PoligonoMapa* q = g->GetPoligonoSueloEnPunto(x, y);
            if (q == nullptr) continue;
            const Vector3D u{x, y, q->GetAlturaEn(x, y) + 12.0f};
            for (uint32_t k = 0; k < 16; ++k) {
                const uint32_t angulo = k << 28;
                const RecorteLlamarada r = CalculaRecorteLlamarada(g, u, angulo);
                const double ang = double(angulo) * 6.283185307179586 / 4294967296.0;
                const float c = float(std::cos(ang)), s = float(std::sin(ang));
                auto enDistancia = [&](float d) { return Vector3D{u.x + d * c, u.y + d * s, u.z}; };
                PoligonoMapa* bajo = g->GetPoligonoBajoPunto(u.x, u.y, u.z);
                if (!r.obstaculo) {
                    ++libres;
                    EXPECT_FLOAT_EQ(r.largo, 120.0f);
                    EXPECT_FALSE(r.conPlano);
                    continue;
                }
                ++cortados;
                SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ") angle " << k);
                EXPECT_GE(r.largo, 0.0f);
                EXPECT_LE(r.largo, RecorteLlamarada::kAlcance + 1.0f);
                // Nothing stops it before the cut.
                if (r.largo > 1.0f) {
                    EXPECT_TRUE(
                        g->IntersectaSegmento3d(u, enDistancia(r.largo - 1.0f), bajo, nullptr, nullptr, nullptr));
                }
                if (!r.conPlano) continue;
                const GEPlanoParticulas& p = r.plano;
                EXPECT_NEAR(p.a * p.a + p.b * p.b + p.c * p.c, 1.0f, 1e-4f);
                EXPECT_EQ(p.flags, uint32_t(GEPlanoParticulas::REBOTA));
                EXPECT_FLOAT_EQ(p.restitucion, 0.2f);
                auto lado = [&](const Vector3D& v) { return p.a * v.x + p.b * v.y + p.c * v.z + p.d; };
                if (std::fabs(p.c) < 1e-6f) {
                    // A wall: its upright plane has the origin in front and the far point behind.
                    EXPECT_GE(lado(u), -1e-3f);
                    EXPECT_LT(lado(enDistancia(RecorteLlamarada::kAlcance)), 1e-3f);
                }
            }
        }
    EXPECT_GT(cortados, 0);
    EXPECT_GT(libres, 0);
    // No geometry, or no floor under the origin: nothing cuts the jet.
    EXPECT_FALSE(CalculaRecorteLlamarada(nullptr, {}, 0).obstaculo);
    EXPECT_FALSE(CalculaRecorteLlamarada(g, {inferior.x - 1000.0f, inferior.y - 1000.0f, 0.0f}, 0).obstaculo);
}

// The first jet of that scan that a near wall cuts, fired for 30 ticks: no flame gets past the wall,
// and the picture of the flames is the stored one.
TEST(ChorroEnElMapaDemo, LasLlamasNoPasanLaPared)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    GELibreriaFX fx;
    ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
    GEImagen* llamas[5];
    ASSERT_EQ(GEParticulasSprite::BuscaImagenesLlama(fx.GetLibreria(), llamas), 5u);
    GeometriaEscenario* g = escena.GetMundo().GetGeometriaEscenario(0);
    ASSERT_NE(g, nullptr);
    Punto2D inferior, superior;
    g->GetLimitesRejilla(inferior, superior);
    Vector3D u;
    uint32_t angulo = 0;
    RecorteLlamarada r;
    for (int32_t i = 0; i < 7 * 7 * 16 && !r.conPlano; ++i) {
        const int32_t iy = 1 + i / (7 * 16), ix = 1 + (i / 16) % 7;
        const float x = inferior.x + (superior.x - inferior.x) * float(ix) / 8.0f;
        const float y = inferior.y + (superior.y - inferior.y) * float(iy) / 8.0f;
        PoligonoMapa* q = g->GetPoligonoSueloEnPunto(x, y);
        if (q == nullptr) continue;
        u = {x, y, q->GetAlturaEn(x, y) + 12.0f};
        angulo = uint32_t(i % 16) << 28;
        r = CalculaRecorteLlamarada(g, u, angulo);
        // A wall near enough for the flames (five ticks at 6.1 a tick) to reach it.
        if (std::fabs(r.plano.c) > 1e-6f || r.largo > 20.0f) r.conPlano = false;
    }
    ASSERT_TRUE(r.conPlano);
    ReiniciaAleatorioEfectos();
    GEParticulasLanzallamas jet;
    const double a = double(angulo) * 6.283185307179586 / 4294967296.0;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    const float v[3] = {6.1f * c, 6.1f * s, 0.0f};
    ASSERT_EQ(jet.Crea(llamas, 5, v, 2), 0);
    const float o0[3] = {u.x, u.y, u.z}, o1[3] = {u.x + 4.1f * c, u.y + 4.1f * s, u.z};
    jet.SetOrigenEmisor(0, o0);
    jet.SetOrigenEmisor(1, o1);
    jet.SetPlano(true, &r.plano);
    jet.Enciende();
    for (int32_t t = 0; t < 30; ++t) jet.Actualiza();
    uint32_t vivas = 0;
    for (uint32_t e = 0; e < jet.GetNumEmisores(); ++e) {
        const GEEmisorParticulas& em = *jet.GetEmisor(e);
        for (uint32_t k = 0; k < em.numParticulas; ++k) {
            const GEParticula& p = em.particulas[k];
            if (!p.IsViva()) continue;
            ++vivas;
            EXPECT_GE(r.plano.a * p.posicion[0] + r.plano.b * p.posicion[1] + r.plano.d, -1e-2f);
        }
    }
    EXPECT_GT(vivas, 0u);
    // The jet's origin at the middle of a 128 x 96 picture.
    constexpr int32_t kAncho = 128, kAlto = 96;
    const GETransformacion camara = prueba::CamaraSimple(64.0f - u.x, 48.0f + u.y * 0.5f + u.z);
    const ContextoVista contexto{0, 0, &camara};
    GEParteParticulas parte;
    parte.Crea(&jet);
    EscalaVista escala;
    parte.CalculaVista(0, contexto, o0, 0, escala, 0);
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    lienzo.Llena(0x0841);
    parte.Pinta(lienzo.lienzo, 0, contexto, OrigenVista{}, nullptr);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Animadores", "llamarada_pared.bmp"));
    parte.Libera();
}

}  // namespace
