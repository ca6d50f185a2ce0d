// The 3D mesh part: link trees and their limits, a rider rendered into its mount's picture,
// pictures found again in the part's cache, a view's picture taken back when it would be rendered
// from the same bytes, the trail, and the outline hook.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference; look at it before committing it.
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using prueba::ModeloCargado;

namespace {

class RelojPrueba : public GERelojMision {
public:
    uint32_t GetTicks() const override { return tick; }
    uint32_t tick = 0;
};

// A graphic object holding one mesh part bound to a model.
struct ObjetoMalla {
    GEObjetoGrafico objeto;
    GEParteMalla* parte = nullptr;

    ObjetoMalla(ModeloCargado& modelo, float x, float y, float z, float escala)
    {
        objeto.Inicializa();
        objeto.SetNumPartes(2);
        parte = new GEParteMalla;
        parte->Crea();
        parte->modelo = modelo.jugador.GetModelo();
        modelo.jugador.GetPose().escala = escala;
        objeto.SetParte(parte, 0);
        objeto.posicionDibujo[0] = x;
        objeto.posicionDibujo[1] = y;
        objeto.posicionDibujo[2] = z;
    }
};

class ParteMalla : public prueba::ConDestinoMalla {
protected:
    void SetUp() override
    {
        prueba::ConDestinoMalla::SetUp();
        PonRelojMision(&reloj);
        ASSERT_EQ(figura.error, 0);
        ASSERT_EQ(coche.error, 0);
        coche.jugador.GetPose().piezaSombra = 1;
        coche.jugador.GetPose().alturaSombra = 20.0f;
        figura.jugador.GetPose().piezaSombra = -1;
    }
    void TearDown() override
    {
        PonRelojMision(nullptr);
        prueba::ConDestinoMalla::TearDown();
    }

    // One frame of one view as the renderer runs it, drawn on the canvas when given.
    bool Cuadro(GEObjetoGrafico& o, int32_t vista, uint32_t nivel, int32_t frame, prueba::LienzoPrueba* l = nullptr,
                OrigenVista origen = {})
    {
        o.PreparaVista(vista, ctx, escala, frame);
        o.PreparaPartes(lienzo.lienzo, vista, ctx, origen, nivel, false);
        if (l != nullptr) o.PintaPartes(l->lienzo, vista, ctx, origen, nullptr);
        return (o.flags & GEObjetoGrafico::PREPARADO) != 0;
    }

    RelojPrueba reloj;
    ModeloCargado figura{demo::ModeloFigura(), 1060, "ANDAR", 5.0f};
    ModeloCargado coche{demo::ModeloVehiculo(), 1040, "RODAR", 2.0f};
    ModeloCargado jinete{demo::ModeloFigura(), 1060, "QUIETO", 0.0f};
    GETransformacion t = prueba::VistaPrueba();
    ContextoVista ctx{prueba::kRotacionPrueba, prueba::kInclinacionPrueba, &t};
    EscalaVista escala{1, 1.0f, 1.0f};
    prueba::LienzoPrueba lienzo{8, 8};
};

// A rider linked under its mount is rendered into the mount's picture: the rider's own part
// prepares and draws nothing, the mount's picture grows to hold both, and it is what the
// reference shows.
TEST_F(ParteMalla, ElJineteSePintaEnLaImagenDeSuMontura)
{
    ObjetoMalla montura(coche, 0, 0, 0, 5.0f);
    ObjetoMalla solo(coche, 0, 0, 0, 5.0f);
    ObjetoMalla persona(jinete, 0, 0, 22.5f, 4.5f);
    ASSERT_TRUE(montura.parte->Enlaza(&persona.objeto, persona.parte));
    EXPECT_EQ(montura.parte->GetTamArbol(), 2);
    EXPECT_EQ(persona.parte->GetPadre(), montura.parte);

    prueba::LienzoPrueba l(160, 200);
    l.Llena(0x8410);
    const OrigenVista origen{-80.0f, -160.0f, 1.0f};
    Cuadro(montura.objeto, 0, 0, 1, &l, origen);
    EXPECT_FALSE(persona.parte->Prepara(l.lienzo, 0, ctx, origen, 0, false));
    GERect r;
    EXPECT_FALSE(persona.parte->GetRectDibujo(r, 0));
    persona.objeto.PintaPartes(l.lienzo, 0, ctx, origen, nullptr);

    Cuadro(solo.objeto, 0, 0, 1);
    const GEEntradaAnimCache* conJinete = montura.parte->GetEntradaVista(0);
    const GEEntradaAnimCache* sinJinete = solo.parte->GetEntradaVista(0);
    ASSERT_NE(conJinete, nullptr);
    ASSERT_NE(sinJinete, nullptr);
    EXPECT_GT(conJinete->imagen.GetAlto(), sinJinete->imagen.GetAlto() + 30);
    std::vector<uint16_t> pixeles;
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 160; ++x) pixeles.push_back(l.Pixel(x, y));
    EXPECT_TRUE(referencia::Compara(pixeles.data(), 160, 200, "EngineGrafico/Objetos3D", "jinete_montado.bmp"));

    // Unlinked, the rider draws itself again.
    ASSERT_TRUE(montura.parte->QuitaEnlace(persona.parte));
    Cuadro(persona.objeto, 0, 0, 2);
    EXPECT_TRUE(persona.parte->GetRectDibujo(r, 0));
}

// Trees hold at most 8 meshes; no part is linked twice or under itself; unlinking takes a
// subtree's size off every ancestor; a released part leaves its tree.
TEST_F(ParteMalla, LosArbolesDeEnlaces)
{
    std::vector<std::unique_ptr<GEParteMalla>> p;
    for (int i = 0; i < 12; ++i) {
        p.push_back(std::make_unique<GEParteMalla>());
        p.back()->Crea();
    }
    GEParteMalla& raiz = *p[0];
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(raiz.Enlaza(nullptr, p[size_t(i)].get())) << i;
    EXPECT_EQ(raiz.GetTamArbol(), 8);
    EXPECT_FALSE(raiz.Enlaza(nullptr, p[8].get())) << "a ninth mesh";
    EXPECT_FALSE(p[1]->Enlaza(nullptr, p[8].get())) << "a ninth mesh below";
    EXPECT_EQ(raiz.GetNumEnlaces(), 7u);
    EXPECT_FALSE(p[8]->Enlaza(nullptr, p[1].get())) << "already linked";
    EXPECT_FALSE(p[8]->Enlaza(nullptr, p[8].get())) << "itself";
    EXPECT_FALSE(p[1]->Enlaza(nullptr, &raiz)) << "its own root";
    EXPECT_FALSE(p[8]->Enlaza(nullptr, nullptr));
    GEParteMalla sinCrear;
    EXPECT_FALSE(sinCrear.Enlaza(nullptr, p[9].get()));

    // G -> R -> A -> {B, C}: unlinking A (size 3) from R lowers R and G by 3.
    GEParteMalla &g = *p[8], &r = *p[9], &a = *p[10], &b = *p[11];
    ASSERT_TRUE(raiz.QuitaEnlace(p[7].get()));
    GEParteMalla& c = *p[7];
    ASSERT_TRUE(g.Enlaza(nullptr, &r));
    ASSERT_TRUE(r.Enlaza(nullptr, &a));
    ASSERT_TRUE(a.Enlaza(nullptr, &b));
    ASSERT_TRUE(a.Enlaza(nullptr, &c));
    EXPECT_EQ(a.GetTamArbol(), 3);
    EXPECT_EQ(g.GetTamArbol(), 5);
    ASSERT_TRUE(r.QuitaEnlace(&a));
    EXPECT_EQ(r.GetTamArbol(), 1);
    EXPECT_EQ(g.GetTamArbol(), 2);
    EXPECT_EQ(a.GetPadre(), nullptr);
    EXPECT_FALSE(r.QuitaEnlace(&a));

    // Released, a part leaves its parent's links and its children's parent.
    ASSERT_TRUE(r.Enlaza(nullptr, &a));
    a.Libera();
    EXPECT_EQ(r.GetNumEnlaces(), 0u);
    EXPECT_EQ(g.GetTamArbol(), 2);
    EXPECT_EQ(b.GetPadre(), nullptr);
    EXPECT_EQ(c.GetPadre(), nullptr);
}

// With a shared cache a second frame of the same pose and view finds its picture (no
// rendering); another level renders into the same entry again; a per-view cache renders every
// frame.
TEST_F(ParteMalla, LaCacheDeLaParte)
{
    ObjetoMalla o(figura, 0, 0, 0, 6.0f);
    GEParteMalla& p = *o.parte;
    ASSERT_TRUE(o.objeto.SetCacheCompartidaBPartes(8, 0));
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 1)) << "rendered";
    GEEntradaAnimCache* e = p.GetEntradaVista(0);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->pintada);
    const uint8_t* bloque = e->imagen.GetBloque();
    const int32_t ancho = e->imagen.GetAncho();
    reloj.tick = 1;
    EXPECT_TRUE(Cuadro(o.objeto, 0, 0, 2)) << "found again";
    EXPECT_EQ(p.GetEntradaVista(0), e);
    EXPECT_EQ(e->imagen.GetBloque(), bloque);
    EXPECT_EQ(e->ultimoUso, 1u);
    EXPECT_FALSE(Cuadro(o.objeto, 0, 1, 3)) << "level 1 renders again";
    EXPECT_EQ(p.GetEntradaVista(0), e);
    EXPECT_EQ(e->nivel, 1);
    EXPECT_LT(e->imagen.GetAncho(), ancho);
    GERect r;
    ASSERT_TRUE(p.GetRectDibujo(r, 0));
    EXPECT_EQ(r.ancho, e->imagen.GetAncho() << 1);

    // Another pose renders; the first is still found after it.
    figura.jugador.Avanza(9.0f);
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 4));
    EXPECT_NE(p.GetEntradaVista(0), e);

    // Per view: the same frame twice renders twice.
    ASSERT_TRUE(o.objeto.SetCachePorVistaPartes());
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 5));
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 6));
    GEAnimCache* cache = p.GetCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(p.SetCachePorVista());
    EXPECT_EQ(p.GetCache(), cache) << "already (2, 8, 0)";
    p.Invalida();
    EXPECT_EQ(p.GetCache(), nullptr);
    EXPECT_EQ(p.GetEntradaVista(0), nullptr);
}

// The bytes of a run-length picture: size, hot spot, row table and runs.
std::vector<uint8_t> BytesImagen(const GEImagenRLE16& im)
{
    std::vector<uint8_t> b;
    const int32_t cabecera[4] = {im.GetAncho(), im.GetAlto(), im.hotX, im.hotY};
    b.insert(b.end(), reinterpret_cast<const uint8_t*>(cabecera), reinterpret_cast<const uint8_t*>(cabecera + 4));
    if (im.GetAncho() == 0) return b;
    const auto* tabla = reinterpret_cast<const uint8_t*>(im.GetTablaFilas());
    b.insert(b.end(), tabla, tabla + size_t(im.GetAlto()) * 4);
    b.insert(b.end(), im.GetDatos(), im.GetDatos() + im.GetTamDatos());
    return b;
}

// A per-view picture is forgotten each time its view is prepared again; rendered from the same
// bytes it is taken back (the same block), from anything else it is rendered anew. Either way it
// is the picture a part that never drew before renders in the same state, also with another
// model rendered in between through the shared buffers.
TEST_F(ParteMalla, LaVistaPreparadaOtraVezTomaLaImagenDeLosMismosDatos)
{
    ObjetoMalla o(figura, 0, 0, 0, 6.0f);
    ObjetoMalla otro(coche, 0, 0, 0, 4.0f);
    int32_t frame = 1;
    uint32_t nivel = 0;
    auto imagen = [&](ObjetoMalla& m) -> const GEImagenRLE16* {
        Cuadro(m.objeto, 0, nivel, frame);
        const GEEntradaAnimCache* e = m.parte->GetEntradaVista(0);
        return e != nullptr && e->pintada ? &e->imagen : nullptr;
    };
    const GEImagenRLE16* primera = imagen(o);
    ASSERT_NE(primera, nullptr);
    const struct {
        const char* caso;
        std::function<void()> cambia;
        bool tomada;
    } casos[] = {
        {"nothing changes", [] {}, true},
        {"the same again", [] {}, true},
        {"the pose moves on", [&] { figura.jugador.Avanza(3.0f); }, false},
        {"a quarter pixel along", [&] { o.objeto.posicionDibujo[0] += 0.25f; }, false},
        {"detail level 1", [&] { nivel = 1; }, false},
        {"level 1 again", [] {}, true},
        {"lit", [&] { o.objeto.iluminado = 1; }, false},
        {"the shadow drawn", [&] { figura.jugador.GetPose().piezaSombra = 0; }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::vector<uint8_t> antes = BytesImagen(*primera);
        const uint32_t* bloque = primera->GetTablaFilas();
        c.cambia();
        ++frame;
        ASSERT_NE(imagen(otro), nullptr);
        primera = imagen(o);
        ASSERT_NE(primera, nullptr);
        const std::vector<uint8_t> ahora = BytesImagen(*primera);
        EXPECT_EQ(primera->GetTablaFilas() == bloque, c.tomada);
        if (c.tomada) EXPECT_EQ(ahora, antes);
        ObjetoMalla nuevo(figura, o.objeto.posicionDibujo[0], 0, 0, 6.0f);
        nuevo.objeto.iluminado = o.objeto.iluminado;
        const GEImagenRLE16* fresca = imagen(nuevo);
        ASSERT_NE(fresca, nullptr);
        EXPECT_EQ(BytesImagen(*fresca), ahora);
        ++frame;  // the fresh render went through the shared buffers: taken back again
        const uint32_t* tomado = primera->GetTablaFilas();
        primera = imagen(o);
        ASSERT_NE(primera, nullptr);
        EXPECT_EQ(primera->GetTablaFilas(), tomado);
        EXPECT_EQ(BytesImagen(*primera), ahora);
    }
    figura.jugador.GetPose().piezaSombra = -1;
}

// In a shared cache of the first kind a picture whose block came from the heap and is small is
// not kept: drawn this frame, given back at the next lookup. From the block pool it is kept.
TEST_F(ParteMalla, LasImagenesPequenasDelMontonNoSeGuardan)
{
    ObjetoMalla o(figura, 0, 0, 0, 1.5f);
    GEParteMalla& p = *o.parte;
    ASSERT_TRUE(o.objeto.SetCacheCompartidaPartes(8, 0));
    for (int32_t frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(Cuadro(o.objeto, 0, 0, frame)) << frame;
        ASSERT_NE(p.GetEntradaVista(0), nullptr);
        EXPECT_FALSE(p.GetEntradaVista(0)->pintada);
        EXPECT_GT(p.GetEntradaVista(0)->imagen.GetAncho(), 0);
        GERect r;
        EXPECT_TRUE(p.GetRectDibujo(r, 0)) << "still drawn";
    }
    struct Pool : GEReservaBloques {
        std::vector<std::vector<uint8_t>> bloques = std::vector<std::vector<uint8_t>>(8, std::vector<uint8_t>(3500));
        int32_t libres = 8;
        void* Toma() override { return libres > 0 ? bloques[size_t(--libres)].data() : nullptr; }
        void Devuelve(void*) override { ++libres; }
    } pool;
    GEReservaBloques* anterior = g_ReservaBloques;
    g_ReservaBloques = &pool;
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 4));
    EXPECT_TRUE(p.GetEntradaVista(0)->pintada);
    EXPECT_TRUE(Cuadro(o.objeto, 0, 0, 5));
    p.Invalida();
    g_ReservaBloques = anterior;
}

// With the trail on and the camera still, last frame's picture shows blended under this one;
// once the camera moves the trail is gone.
TEST_F(ParteMalla, LaEstelaConLaCamaraQuieta)
{
    ObjetoMalla con(coche, 0, 0, 0, 4.0f);
    ObjetoMalla sin(coche, 0, 0, 0, 4.0f);
    con.objeto.AvisaPartesA();
    ASSERT_TRUE(con.parte->IsEstelaActiva());
    EXPECT_FALSE(sin.parte->IsEstelaActiva());
    auto pinta = [&](ObjetoMalla& o, float x, OrigenVista origen, int32_t frame) {
        prueba::LienzoPrueba l(200, 140);
        l.Llena(0x8410);
        o.objeto.posicionDibujo[0] = x;
        Cuadro(o.objeto, 0, 0, frame, &l, origen);
        std::vector<uint16_t> p;
        for (int32_t y = 0; y < 140; ++y)
            for (int32_t x2 = 0; x2 < 200; ++x2) p.push_back(l.Pixel(x2, y));
        return p;
    };
    const OrigenVista quieta{-60.0f, -100.0f, 1.0f};
    // The first frame only notes where the camera stands; the second leaves its picture.
    pinta(con, 0, quieta, 1);
    pinta(con, 0, quieta, 2);
    const auto conEstela = pinta(con, 40, quieta, 3);
    const auto sinEstela = pinta(sin, 40, quieta, 3);
    int32_t distintos = 0;
    for (size_t i = 0; i < conEstela.size(); ++i) distintos += conEstela[i] != sinEstela[i];
    EXPECT_GT(distintos, 200) << "the previous picture shows";
    const OrigenVista movida{-50.0f, -100.0f, 1.0f};
    EXPECT_EQ(pinta(con, 40, movida, 4), pinta(sin, 40, movida, 4));
    con.objeto.AvisaPartesB();
    EXPECT_FALSE(con.parte->IsEstelaActiva());
}

// An outline hook on the mesh part gets the view's picture as soon as it is there.
TEST_F(ParteMalla, ElGanchoRecibeLaImagen)
{
    ObjetoMalla o(figura, 0, 0, 0, 4.0f);
    auto* silueta = new GEParteSilueta;
    silueta->Crea(GEParteSilueta::MODO_NIVEL);
    o.objeto.SetParte(silueta, 1);
    GEGanchoSilueta gancho;
    gancho.silueta = silueta;
    o.parte->gancho = &gancho;
    Cuadro(o.objeto, 2, 0, 1);
    const GEEntradaAnimCache* e = o.parte->GetEntradaVista(2);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(silueta->GetContorno(2), nullptr);
    EXPECT_EQ(silueta->GetContorno(2)->GetAncho(), e->imagen.GetAncho() + 4);
    GERect r;
    EXPECT_TRUE(silueta->GetRectVista(r, 2));
}

// A part without a piece to draw, or without a model, prepares nothing.
TEST_F(ParteMalla, SinPiezaNoHayNada)
{
    ObjetoMalla o(figura, 0, 0, 0, 4.0f);
    figura.jugador.GetPose().pieza = -1;
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 1));
    GERect r;
    EXPECT_FALSE(o.parte->GetRectVista(r, 0));
    figura.jugador.GetPose().pieza = 0;
    o.parte->modelo = GEModeloAnimado();
    EXPECT_FALSE(Cuadro(o.objeto, 0, 0, 2));
    EXPECT_EQ(o.parte->GetEntradaVista(0), nullptr);
}

}  // namespace
