// Approach points at edges and the events sent to ladders and hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using prueba::Caja;

// Boxes in a row along x, 40 deep (or `fondo`): A 0..40, B 40..finB (its flags), C finB..200.
struct Fila {
    explicit Fila(float finB = 100, uint32_t flagsB = POLIGONO_TRANSITABLE, float fondo = 40)
    {
        demo::MallaSector malla;
        Caja(malla, 0, 0, 40, fondo, 0.0f);
        Caja(malla, 40, 0, finB, fondo, 0.0f, flagsB);
        Caja(malla, finB, 0, 200, fondo, 0.0f);
        lista = prueba::CargaEscena(malla.Termina("FILA", {"Z"}));
        if (!lista) return;
        GeometriaEscenario& g = *lista->GetGeometria(0);
        for (int i = 0; i < 3; ++i) p[i] = &prueba::Poligono(g, i);
        tramo = &prueba::Tramo(*p[0], 40, 0, 40, fondo);
        gemelo = tramo->gemelo;
        gemelo->flags |= TRAMO_ESCALA_DESPLEGABLE | TRAMO_GANCHO_COLGABLE;
        mundo.SetCargado(1);
    }
    ~Fila() { mundo.SetCargado(0); }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* p[3] = {};
    TramoPoligono* tramo = nullptr;
    TramoPoligono* gemelo = nullptr;
    Mundo mundo;
};

// A half turn, either way, as binary angles: radians x 2^31 over the single-precision pi, which
// lands a little past 2^31.
constexpr uint32_t MEDIA_VUELTA = 2147483708u;
constexpr uint32_t MEDIA_VUELTA_NEGATIVA = 2147483588u;

TEST(MundoAccesosPuntos, MargenesYDistanciasDeCadaAproximacion)
{
    struct Caso {
        const char* nombre;
        float finB, fondo;
        bool ante;  // GetPuntoAnteTramo, else GetPuntoTrasTramo
        Vector3D punto;
        float x, y;
        int poligono;
        uint32_t angulo;
    } casos[] = {
        // 4 from the twin's start (40, 40): moved to 10 from it, then 10 beyond the edge.
        {"beyond, near an end", 100, 40, false, {45, 36, 0}, 50, 30, 1, MEDIA_VUELTA},
        // 4 from the edge's start (40, 0): moved to 6 from it, then 12 before the edge.
        {"before, near an end", 100, 40, true, {35, 4, 0}, 28, 6, 0, 0},
        {"beyond, away from the ends", 100, 40, false, {45, 20, 0}, 50, 20, 1, MEDIA_VUELTA},
        {"an edge shorter than two margins: its midpoint", 100, 15, false, {45, 6, 0}, 50, 7.5f, 1, MEDIA_VUELTA},
        // B only 5 wide: halfway to its far side.
        {"beyond, a narrow polygon", 45, 40, false, {45, 20, 0}, 42.5f, 20, 1, MEDIA_VUELTA},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Fila f(k.finB, POLIGONO_TRANSITABLE, k.fondo);
        ASSERT_TRUE(f.gemelo);
        Vector3D salida;
        PoligonoMapa* poligono = nullptr;
        uint32_t angulo = 7;
        const int32_t r = k.ante ? !f.mundo.GetPuntoAnteTramo(f.tramo, k.punto, &salida, &poligono, &angulo)
                                 : !f.mundo.GetPuntoTrasTramo(f.tramo, k.punto, &salida, &poligono, &angulo);
        ASSERT_EQ(r, 0);
        EXPECT_NEAR(salida.x, k.x, 1e-4f);
        EXPECT_NEAR(salida.y, k.y, 1e-4f);
        EXPECT_EQ(poligono, f.p[k.poligono]);
        EXPECT_EQ(angulo, k.angulo);
    }
}

TEST(MundoAccesosPuntos, PreCondicionesYSectorDeValla)
{
    Fila f(100, POLIGONO_TRANSITABLE | POLIGONO_SECTOR_VALLA);
    ASSERT_TRUE(f.gemelo);
    Vector3D salida;
    PoligonoMapa* poligono = nullptr;
    // Across the fence sector: 10 into C, which is the result polygon.
    ASSERT_TRUE(f.mundo.GetPuntoTrasTramo(f.tramo, {45, 20, 0}, &salida, &poligono));
    EXPECT_NEAR(salida.x, 110.0f, 1e-4f);
    EXPECT_EQ(poligono, f.p[2]);
    // No far edge with a twin: 1.
    TramoPoligono& lejano = prueba::Tramo(*f.p[1], 100, 0, 100, 40);
    TramoPoligono* gemeloLejano = std::exchange(lejano.gemelo, nullptr);
    EXPECT_FALSE(f.mundo.GetPuntoTrasTramo(f.tramo, {45, 20, 0}, &salida, &poligono));
    lejano.gemelo = gemeloLejano;
    // No ladder edge, or the world not loaded.
    f.gemelo->flags &= ~TRAMO_ESCALA_DESPLEGABLE;
    EXPECT_FALSE(f.mundo.GetPuntoTrasTramo(f.tramo, {45, 20, 0}, &salida, &poligono));
    f.gemelo->flags |= TRAMO_ESCALA_DESPLEGABLE;
    f.mundo.SetCargado(0);
    EXPECT_FALSE(f.mundo.GetPuntoTrasTramo(f.tramo, {45, 20, 0}, &salida, &poligono));
    EXPECT_FALSE(f.mundo.GetPuntoTrasTramoTransitable(f.tramo, {45, 20, 0}, &salida, &poligono));
}

TEST(MundoAccesosPuntos, TrasTramoTransitableCruzaLoQueNadiePisa)
{
    Fila f(100, POLIGONO_SECTOR_VALLA);  // B walkable by nobody
    ASSERT_TRUE(f.gemelo);
    Vector3D salida;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 7;
    ASSERT_TRUE(f.mundo.GetPuntoTrasTramoTransitable(f.tramo, {30, 20, 0}, &salida, &poligono, &angulo));
    // The side edge becomes C's edge at 100: the point before it lies in C, facing back.
    EXPECT_EQ(poligono, f.p[2]);
    EXPECT_TRUE(f.p[2]->ContienePunto(salida.x, salida.y));
    EXPECT_EQ(angulo, MEDIA_VUELTA_NEGATIVA);
    // Over walkable ground the side edge is the twin: 10 into B.
    f.p[1]->flags |= POLIGONO_TRANSITABLE;
    ASSERT_TRUE(f.mundo.GetPuntoTrasTramoTransitable(f.tramo, {30, 20, 0}, &salida, &poligono, &angulo));
    EXPECT_NEAR(salida.x, 50.0f, 1e-4f);
    EXPECT_EQ(poligono, f.p[1]);
}

// A behaviour that keeps the events it receives.
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back({codigo, parametro});
        if (codigo == EVENTO_ESCALA_TRAMO || codigo == EVENTO_GANCHO_TRAMO)
            punto = *static_cast<PuntoTramoAcceso*>(parametro);
    }
    std::vector<std::pair<int32_t, void*>> eventos;
    PuntoTramoAcceso punto;
};

struct Objetivo {
    Objetivo(int32_t tipo) : compor(new ComporEventos)
    {
        bicho.SetCompor(compor);  // the bicho's own from then on
        bicho.SetTipoCompor(tipo, &datos);
    }
    ComporEventos* compor = nullptr;
    Bicho bicho;
    DatosTramosAcceso datos;
};

bool Activo(const Bicho*) { return true; }

TEST(MundoAccesosEventos, EventosAEscalasYGanchos)
{
    Fila f;
    ASSERT_TRUE(f.gemelo);
    Bicho personaje, puerta;
    personaje.PonPosicion({30, 10, 0});
    Objetivo escala(TIPO_ESCALA_PORTATIL), gancho(TIPO_GANCHO), otro(20);
    using V = std::vector<std::pair<int32_t, void*>>;
    // Doors: refused while the door's queries are absent.
    EXPECT_FALSE(f.mundo.AvisaEscalaPuerta(&personaje, &puerta, &escala.bicho));
    g_ServiciosPuertaAcceso.volumenActivo = Activo;
    g_ServiciosPuertaAcceso.otroLadoActivo = Activo;
    EXPECT_TRUE(f.mundo.AvisaEscalaPuerta(&personaje, &puerta, &escala.bicho));
    EXPECT_FALSE(f.mundo.AvisaEscalaPuerta(&personaje, &puerta, &gancho.bicho));
    EXPECT_FALSE(f.mundo.AvisaGanchoPuerta(&personaje, &puerta, &gancho.bicho));  // no reach query
    EXPECT_TRUE(f.mundo.AvisaGanchoPuertaB(&personaje, &puerta, &gancho.bicho));
    g_ServiciosPuertaAcceso = {};
    EXPECT_EQ(escala.compor->eventos, (V{{63, &puerta}, {65, &personaje}}));
    EXPECT_EQ(gancho.compor->eventos, (V{{69, &puerta}, {72, &personaje}}));
    // Coming in: only in place and used by nobody.
    escala.compor->eventos.clear();
    EXPECT_FALSE(f.mundo.AvisaEscalaEntrada(&personaje, &escala.bicho));
    escala.datos.colocado = 1;
    escala.datos.usuarios[2] = &personaje;
    EXPECT_FALSE(f.mundo.AvisaEscalaEntrada(&personaje, &escala.bicho));
    escala.datos.usuarios[2] = nullptr;
    EXPECT_TRUE(f.mundo.AvisaEscalaEntrada(&personaje, nullptr, &escala.bicho));
    EXPECT_EQ(escala.compor->eventos, (V{{64, &personaje}}));
    gancho.datos.colocado = 1;
    EXPECT_TRUE(f.mundo.AvisaGanchoEntrada(&personaje, &gancho.bicho));
    EXPECT_EQ(gancho.compor->eventos.back(), (std::pair<int32_t, void*>{70, &personaje}));
    // Over an edge: the character's projection as a point of the twin.
    escala.compor->eventos.clear();
    EXPECT_TRUE(f.mundo.AvisaEscalaTramo(f.tramo, &personaje, &escala.bicho, {40, 10, 0}));
    ASSERT_EQ(escala.compor->eventos.size(), 2u);
    EXPECT_EQ(escala.compor->eventos[0].first, 62);
    EXPECT_EQ(escala.compor->eventos[1], (std::pair<int32_t, void*>{65, &personaje}));
    EXPECT_EQ(escala.compor->punto.tramo, f.gemelo);
    EXPECT_FLOAT_EQ(escala.compor->punto.x, 40.0f);
    EXPECT_FLOAT_EQ(escala.compor->punto.y, 10.0f);
    gancho.compor->eventos.clear();
    EXPECT_TRUE(f.mundo.AvisaGanchoTramo(f.tramo, &personaje, &gancho.bicho));
    EXPECT_TRUE(f.mundo.AvisaGanchoTramoB(f.tramo, &personaje, &gancho.bicho));
    ASSERT_EQ(gancho.compor->eventos.size(), 4u);
    EXPECT_EQ(gancho.compor->eventos[1].first, 71);
    EXPECT_EQ(gancho.compor->eventos[3].first, 72);
    // Another kind of target gets nothing.
    EXPECT_FALSE(f.mundo.AvisaEscalaTramo(f.tramo, &personaje, &otro.bicho, {40, 10, 0}));
    EXPECT_FALSE(f.mundo.AvisaGanchoTramoB(f.tramo, &personaje, &otro.bicho));
    EXPECT_FALSE(f.mundo.AvisaGanchoEntrada(&personaje, &escala.bicho));
    EXPECT_TRUE(otro.compor->eventos.empty());
}

TEST(MundoAccesosPuntos, PuntoDeEscalaYDeGancho)
{
    Fila f;
    ASSERT_TRUE(f.gemelo);
    Objetivo escala(TIPO_ESCALA_PORTATIL), gancho(TIPO_GANCHO), fija(TIPO_ESCALA_FIJA);
    for (Objetivo* o : {&escala, &gancho, &fija}) {
        o->datos.tramos[0] = f.tramo;
        o->datos.tramos[1] = f.gemelo;
        o->bicho.PonPosicion({45, 20, 0});
    }
    Vector3D salida;
    PoligonoMapa* poligono = nullptr;
    // A portable ladder must be let down (or be a usable bedsheet).
    EXPECT_FALSE(f.mundo.GetPuntoEscala(&escala.bicho, &salida, &poligono));
    f.tramo->gemelo->flags |= TRAMO_ESCALA;  // the ladder is let down from the first edge
    EXPECT_TRUE(f.mundo.GetPuntoEscala(&escala.bicho, &salida, &poligono));
    EXPECT_NEAR(salida.x, 50.0f, 1e-4f);  // 10 in front of the second edge, into B
    EXPECT_EQ(poligono, f.p[1]);
    EXPECT_FALSE(f.mundo.GetPuntoEscala(&fija.bicho, &salida, &poligono));
    escala.datos.usuarios[0] = &gancho.bicho;
    EXPECT_FALSE(f.mundo.GetPuntoEscala(&escala.bicho, &salida, &poligono));
    EXPECT_TRUE(f.mundo.GetPuntoGancho(&gancho.bicho, &salida, &poligono));
    EXPECT_NEAR(salida.x, 50.0f, 1e-4f);
    // From its far side: across B to C.
    gancho.datos.otroLado = 1;
    EXPECT_TRUE(f.mundo.GetPuntoGancho(&gancho.bicho, &salida, &poligono));
    EXPECT_NEAR(salida.x, 110.0f, 1e-4f);
    EXPECT_EQ(poligono, f.p[2]);
    prueba::Tramo(*f.p[1], 100, 0, 100, 40).gemelo = nullptr;
    EXPECT_FALSE(f.mundo.GetPuntoGancho(&gancho.bicho, &salida, &poligono));
}

TEST(MundoAccesosEventos, NombresDeLosUsuariosDeEscalasYAnuncios)
{
    Fila f;
    ASSERT_TRUE(f.gemelo);
    Bicho personaje, ventana;
    personaje.PonPosicion({30, 10, 0});
    Objetivo escala(TIPO_ESCALA_PORTATIL), gancho(TIPO_GANCHO);
    using V = std::vector<std::pair<int32_t, void*>>;
    // Set against an edge or a wall section: the edge point, then the character.
    EXPECT_TRUE(f.mundo.ColocaEscalaEnTramo(f.tramo, &personaje, &escala.bicho, {40, 10, 0}));
    EXPECT_TRUE(f.mundo.ApoyaEscalaEnPared(f.tramo, &personaje, &escala.bicho, {40, 10, 0}));
    ASSERT_EQ(escala.compor->eventos.size(), 4u);
    EXPECT_EQ(escala.compor->eventos[2].first, 62);
    EXPECT_EQ(escala.compor->punto.tramo, f.gemelo);
    EXPECT_FALSE(f.mundo.ColocaEscalaEnTramo(f.tramo, &personaje, &gancho.bicho, {40, 10, 0}));
    // Hung from a window, taken down.
    escala.compor->eventos.clear();
    g_ServiciosPuertaAcceso.volumenActivo = Activo;
    EXPECT_TRUE(f.mundo.CuelgaEscalaDeVentana(&personaje, &ventana, &escala.bicho));
    g_ServiciosPuertaAcceso = {};
    escala.datos.colocado = 1;
    EXPECT_TRUE(f.mundo.RecogeEscala(&personaje, &escala.bicho));
    EXPECT_EQ(escala.compor->eventos, (V{{63, &ventana}, {65, &personaje}, {64, &personaje}}));
    // The place to stand is the one beyond the edge where a ladder may be let down.
    Vector3D a, b;
    PoligonoMapa *pa = nullptr, *pb = nullptr;
    ASSERT_TRUE(f.mundo.GetPuntoEscaleraEnPared(f.tramo, {30, 4, 0}, &a, &pa));
    ASSERT_TRUE(f.mundo.GetPuntoTrasTramo(f.tramo, {30, 4, 0}, &b, &pb));
    EXPECT_EQ(a, b);
    EXPECT_EQ(pa, pb);
    // Where a character starts on a let-down ladder or a hung hook.
    for (Objetivo* o : {&escala, &gancho}) {
        o->datos.tramos[0] = f.tramo;
        o->datos.tramos[1] = f.gemelo;
        o->bicho.PonPosicion({45, 20, 0});
    }
    f.gemelo->flags |= TRAMO_ESCALA;
    uint32_t angulo = 0;
    ASSERT_TRUE(f.mundo.GetPuntoAccesoEscala(&escala.bicho, &a, &pa, &angulo));
    EXPECT_NEAR(a.x, 50.0f, 1e-4f);
    ASSERT_TRUE(f.mundo.GetPuntoAccesoGancho(&gancho.bicho, &a, &pa, &angulo));
    EXPECT_EQ(pa, f.p[1]);
    gancho.datos.usuarios[1] = &personaje;  // in use
    EXPECT_FALSE(f.mundo.GetPuntoAccesoGancho(&gancho.bicho, &a, &pa, &angulo));

    // Announced explosions: ids count up; each is withdrawn once.
    const int32_t primero = f.mundo.AnunciaExplosion(0, f.p[0], {10, 10, 0}, 160, 4);
    const int32_t segundo = f.mundo.AnunciaExplosion(0, f.p[1], {60, 10, 0}, 160, 4);
    EXPECT_GE(primero, 0);
    EXPECT_EQ(segundo, primero + 1);
    ASSERT_NE(f.mundo.GetAnunciosExplosion().Busca(segundo), nullptr);
    EXPECT_EQ(f.mundo.GetAnunciosExplosion().Busca(segundo)->sector, f.p[1]);
    EXPECT_TRUE(f.mundo.QuitaAnuncioExplosion(primero));
    EXPECT_FALSE(f.mundo.QuitaAnuncioExplosion(primero));
    EXPECT_FALSE(f.mundo.QuitaAnuncioExplosion(-1));
    EXPECT_EQ(f.mundo.GetAnunciosExplosion().GetAnuncios().size(), 1u);
}

}  // namespace
