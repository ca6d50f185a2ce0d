// The scene renderer over a scenario made in code: drawing order of the lists, options, detail
// level, occluder masks, coordinates and the depth-order pool.
#include "EngineGrafico/Escena/GERender3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/GEParteLuz.h"
#include "EngineGrafico/Escena/GEFondo3D.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Escena/MascarasPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "EngineGrafico/Raster/OcluidorEscenario.h"

namespace {

// 40 degrees of tilt: farther objects stand higher on the screen, heights rise.
constexpr int32_t kInclinacion = 477218588;

// A background layer of a 3D background: a picture, a depth range and an occluder that notes the
// depth it was asked for.
class CapaPrueba : public CapaFondoRender {
public:
    GEImagenBitmap imagen;
    GERect rect{-50, -50, 100, 100};
    bool pide = false;
    GEColeccion oclusor;
    std::vector<uint16_t> profundidades;
    const GEImagen* GetImagen() const override { return imagen.GetAncho() ? &imagen : nullptr; }
    GERect GetRect() const override { return rect; }
    bool PideReconstruccion() const override { return pide; }
    bool TieneProfundidad() const override { return true; }
    float GetCerca() const override { return -100.0f; }
    float GetLejos() const override { return 100.0f; }
    float GetEscalaProfundidad() const override { return 10.0f; }
    GEMascaraOclusion* GetOclusor(const GERect&, int32_t, uint16_t profundidad) override
    {
        profundidades.push_back(profundidad);
        return &oclusor;
    }
    GEImagen* GetImagenEscribible() override { return imagen.GetAncho() ? &imagen : nullptr; }
};

// A sub-scenario whose area is the half-plane x >= 0, shown for rotations 0 to a quarter turn.
class SubescenarioPrueba : public SubescenarioRender {
public:
    std::vector<std::unique_ptr<GEObjetoGrafico>> propios;
    std::vector<GEObjetoGrafico*> listas[EscenarioRender::NUM_LISTAS];
    bool conIntervalo = true;
    bool GetIntervalo(int32_t* desde, int32_t* hasta) const override
    {
        *desde = 0;
        *hasta = 0x40000000;
        return conIntervalo;
    }
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) override
    {
        *objetos = listas[lista].data();
        return static_cast<uint32_t>(listas[lista].size());
    }
    bool ContienePunto(const float p[3], int32_t, const GETransformacion&) const override { return p[0] >= 0.0f; }
};

class EscenarioPrueba : public EscenarioRender {
public:
    SubescenarioPrueba* sub = nullptr;
    int32_t GetNumSubescenarios() const override { return sub ? 1 : 0; }
    SubescenarioRender* GetSubescenario(int32_t) override { return sub; }
    int32_t tipo = 0;
    bool nocheActiva = false;
    std::vector<std::unique_ptr<GEObjetoGrafico>> propios;
    std::vector<GEObjetoGrafico*> listas[NUM_LISTAS];
    std::vector<std::unique_ptr<OcluidorEscenario>> ocluidores;
    uint32_t relleno = 0x1234;
    int32_t vistasPreparadas = 0;

    GEObjetoGrafico* Anade(int32_t lista, std::unique_ptr<GEObjetoGrafico> o)
    {
        listas[lista].push_back(o.get());
        propios.push_back(std::move(o));
        return listas[lista].back();
    }
    int32_t GetTipo() const override { return tipo; }
    int32_t GetNumero() const override { return 0; }
    int32_t GetNumOcluidores() const override { return int32_t(ocluidores.size()); }
    bool IsNoche() const override { return nocheActiva; }
    // Called while layer 0 is drawn, as a polygon filler of the layer would be.
    std::function<void()> alDibujarCapa0;
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) override
    {
        if (lista == CAPA0 && alDibujarCapa0) alDibujarCapa0();
        *objetos = listas[lista].data();
        return static_cast<uint32_t>(listas[lista].size());
    }
    void PreparaVista(int32_t) override { ++vistasPreparadas; }
    OcluidorEscenario* GetOcluidor(int32_t i) override
    {
        return i >= 0 && i < int32_t(ocluidores.size()) ? ocluidores[size_t(i)].get() : nullptr;
    }
    GEBloquesVista* GetBloques() override { return nullptr; }
    GEMarcas* marcas = nullptr;
    const GEFiltroColor* filtro = nullptr;
    GEMarcas* GetMarcas() override { return marcas; }
    const GEFiltroColor* GetFiltroColor() const override { return filtro; }
    uint32_t GetColorRelleno() const override { return relleno; }
    const GEDatosClima* GetLluvia() const override { return nullptr; }
    const GEDatosClima* GetNieve() const override { return nullptr; }
    CapaPrueba capa;
    int32_t fondos = 0;
    bool ultimoVacio = false;
    CapaFondoRender* PintaFondo3D(const GERect&, float, float, bool vacio) override
    {
        ++fondos;
        ultimoVacio = vacio;
        if (!capa.imagen.GetAncho()) capa.imagen.Crea(100, 100, 16);
        return &capa;
    }
    CapaFondoRender* GetCapaVistaModo2(int32_t) override { return nullptr; }
    void ReconstruyeCapaVistaModo2(int32_t, const GERect&) override {}
};

// A camera view with one group of one fully covering mask of occluder 0 at `rect`.
void VistaConMascara(GEVistaFondo& vista, const GERect& rect)
{
    vista.flags |= GEVistaFondo::COLOCADA;
    ASSERT_EQ(vista.CreaGrupos(1, 0), 0);
    GEGrupoMascaras& g = vista.grupos[0];
    ASSERT_EQ(g.Crea(0, 1), 0);
    GEMascaraGrafica plana;
    prueba::MascaraPlanaDe(plana, rect, std::vector<uint8_t>(size_t(rect.ancho) * size_t(rect.alto), 2));
    ASSERT_TRUE(g.GetMascara(0)->Convierte(&plana));
    g.CalculaRect();
}

class GERender3DPrueba : public ::testing::Test {
protected:
    EscenarioPrueba escenario;
    GERender3D render;
    std::vector<std::string> registro;
    prueba::LienzoPrueba lienzo{200, 200};

    void SetUp() override
    {
        ASSERT_EQ(render.Inicializa(&escenario), 0);
        const float origen[2] = {0, 0};
        render.SetVista(0, kInclinacion, origen);
        render.SetTamano(200, 200);
        render.SetEncuadre(-100, -100, 1, 1, 200, 200);
    }
    // An object of a list standing at (x, y) with one part that logs under `nombre`.
    prueba::ParteRegistro* Objeto(int32_t lista, const std::string& nombre, float x = 0, float y = 0)
    {
        GEObjetoGrafico* o = escenario.Anade(lista, prueba::ObjetoPunto(x, y, 0, 10, 40));
        o->SetNumPartes(1);
        auto* parte = new prueba::ParteRegistro(&registro, nombre);
        o->SetParte(parte, 0);
        return parte;
    }
    std::vector<std::string> Dibujados() const
    {
        std::vector<std::string> d;
        for (const std::string& s : registro)
            if (s.size() > 2 && s.substr(s.size() - 2) == "D0") d.push_back(s.substr(0, s.size() - 3));
        return d;
    }
};

TEST(GERender3DDetalle, NivelSegunElZoom)
{
    EXPECT_EQ(GERender3D::NivelDetalle(1.0f), 0);
    EXPECT_EQ(GERender3D::NivelDetalle(0.66f), 0);
    EXPECT_EQ(GERender3D::NivelDetalle(0.6599f), 1);
    EXPECT_EQ(GERender3D::NivelDetalle(0.33f), 1);
    EXPECT_EQ(GERender3D::NivelDetalle(0.3299f), 2);
}

// The orientation bits of the flag word give the background model's filter level, set by every
// kind-2 frame and left alone by the other kinds.
TEST_F(GERender3DPrueba, NivelDeFiltroDelModeloSegunLosFlags)
{
    const struct {
        uint32_t flags;
        int32_t nivel;
    } casos[] = {{0x108, 0}, {0x109, 3}, {0x10A, 2}, {0x10B, 1}, {0x3 | 0x10, 1}};
    escenario.tipo = 2;
    for (const auto& c : casos) {
        EXPECT_EQ(GERender3D::NivelFiltroModelo(c.flags), c.nivel) << c.flags;
        render.flags = c.flags;
        GEFondo3D::nivelFiltro = -7;
        render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
        EXPECT_EQ(GEFondo3D::nivelFiltro, c.nivel) << c.flags;
    }
    escenario.tipo = 1;
    render.flags = 0x109;
    GEFondo3D::nivelFiltro = -7;
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_EQ(GEFondo3D::nivelFiltro, -7);
    GEFondo3D::nivelFiltro = 0;
}

// The mesh bits of the flag word set the mesh drawing's filter level and its two switches in
// every frame of either kind; bit 0x10 sets the background model's second setting only in
// kind-2 frames.
TEST_F(GERender3DPrueba, AjustesDeMallaYDelModeloSegunLosFlags)
{
    const struct {
        uint32_t flags;
        int32_t modo;
        uint8_t flag1, flag2, segundo;
    } casos[] = {{0x108, 3, 0, 0, 0}, {0x100, 0, 0, 0, 0}, {0x104, 4, 0, 0, 0}, {0x10C, 2, 0, 0, 0},
                 {0x128, 3, 1, 0, 0}, {0x148, 3, 0, 1, 0}, {0x178, 3, 1, 1, 1}, {0x10 | 0x4, 4, 0, 0, 1}};
    for (int32_t tipo : {1, 2}) {
        escenario.tipo = tipo;
        for (const auto& c : casos) {
            EXPECT_EQ(GERender3D::ModoMalla(c.flags), c.modo) << c.flags;
            render.flags = c.flags;
            GEFondo3D::ajusteSecundario = 9;
            render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
            const EstadoDibujoMalla& estado = render.GetEstadoMalla();
            EXPECT_EQ(estado.nivelFiltro, c.modo) << tipo << " " << c.flags;
            EXPECT_EQ(estado.flag1, c.flag1) << tipo << " " << c.flags;
            EXPECT_EQ(estado.flag2, c.flag2) << tipo << " " << c.flags;
            EXPECT_EQ(GEFondo3D::ajusteSecundario, tipo == 2 ? c.segundo : 9) << tipo << " " << c.flags;
        }
    }
    // The default flags keep the model's fill drawing: the second setting never reaches the mode.
    escenario.tipo = 2;
    render.flags = 0x108;
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_EQ(GEFondo3D::modoRelleno, 1u);
    escenario.tipo = 1;
    GEFondo3D::ajusteSecundario = 0;
}

TEST_F(GERender3DPrueba, OrdenDeLasListasYLucesSoloDeNoche)
{
    Objeto(EscenarioRender::CAPA3, "capa3");
    Objeto(EscenarioRender::CAPA4, "capa4");
    Objeto(EscenarioRender::CAPA0, "capa0");
    Objeto(EscenarioRender::CAPA1, "capa1");
    Objeto(EscenarioRender::TEMPORALES, "temporal");
    Objeto(EscenarioRender::CAPA2, "capa2");
    Objeto(EscenarioRender::LUCES, "luz");
    render.PreparaFrame(0);
    render.Pinta(lienzo.lienzo, 7, 0);
    const std::vector<std::string> dia = {"capa2", "temporal", "capa1", "capa0", "capa4", "capa3"};
    EXPECT_EQ(Dibujados(), dia);
    escenario.nocheActiva = true;
    render.PreparaFrame(0);
    registro.clear();
    render.Pinta(lienzo.lienzo, 8, 0);
    std::vector<std::string> noche = dia;
    noche.insert(noche.begin(), "luz");
    EXPECT_EQ(Dibujados(), noche);
    EXPECT_EQ(escenario.listas[EscenarioRender::CAPA0][0]->frame, 8) << "prepared with the tick";
}

TEST_F(GERender3DPrueba, OpcionesSinObjetosYSinFondo)
{
    Objeto(EscenarioRender::CAPA0, "capa0");
    lienzo.Llena(0xFFFF);
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_TRUE(Dibujados().empty());
    EXPECT_EQ(lienzo.Pixel(10, 10), 0) << "no camera view: black";

    // With a placed camera view and its picture, option 0x2 still fills black.
    GEVistaFondo vista;
    vista.imagen = std::make_unique<GEImagenFondo>();
    ASSERT_EQ(vista.imagen->Crea(50, 50, 50 * 50 * 2), 0);
    vista.flags |= GEVistaFondo::COLOCADA;
    render.SetVistaCamara(&vista);
    EXPECT_EQ(escenario.vistasPreparadas, 1);
    const GERect fondo = render.GetRectFondo();
    EXPECT_EQ(fondo.ancho, 50);
    lienzo.Llena(0xFFFF);
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_FONDO | GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_EQ(lienzo.Cuenta(0), 200 * 200);
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_EQ(lienzo.Pixel(199, 199), escenario.relleno) << "outside the picture: the fill colour";
}

TEST_F(GERender3DPrueba, ElOrdenEnProfundidadDibujaPrimeroLoLejano)
{
    Objeto(EscenarioRender::CAPA0, "cerca", 0, -20);
    Objeto(EscenarioRender::CAPA0, "lejos", 0, 20);
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(Dibujados(), (std::vector<std::string>{"lejos", "cerca"}));
    registro.clear();
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_ORDEN);
    EXPECT_EQ(Dibujados(), (std::vector<std::string>{"cerca", "lejos"})) << "list order";
    // Hidden objects and objects off the view are not drawn.
    escenario.listas[EscenarioRender::CAPA0][0]->flags |= GEObjetoGrafico::OCULTO;
    Objeto(EscenarioRender::CAPA0, "fuera", 5000, 0);
    registro.clear();
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(Dibujados(), (std::vector<std::string>{"lejos"}));
}

TEST_F(GERender3DPrueba, MilDoscientosObjetosSeDibujanTodos)
{
    for (int32_t i = 0; i < 1200; ++i) Objeto(EscenarioRender::CAPA1, "o", float(i % 40) * 2.0f, float(i / 40));
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(Dibujados().size(), 1200u);
    EXPECT_EQ(render.GetDescartados(), 0u);
}

TEST_F(GERender3DPrueba, LasMascarasDelOcluidorCortanLoQueQuedaDetras)
{
    GEVistaFondo vista;
    VistaConMascara(vista, GERect{-50, -50, 100, 100});
    auto ocluidor = std::make_unique<OcluidorEscenario>();
    ocluidor->referencia.SetPunto(10, 40);
    escenario.ocluidores.push_back(std::move(ocluidor));
    render.SetVistaCamara(&vista);
    render.SetEncuadre(-100, -100, 1, 1, 200, 200);

    prueba::ParteRegistro* detras = Objeto(EscenarioRender::CAPA0, "detras", 0, 10);
    prueba::ParteRegistro* delante = Objeto(EscenarioRender::CAPA0, "delante", 0, -10);
    prueba::ParteRegistro* capa3 = Objeto(EscenarioRender::CAPA3, "capa3", 0, 10);
    prueba::ParteRegistro* capa4 = Objeto(EscenarioRender::CAPA4, "capa4", 0, 10);
    for (prueba::ParteRegistro* p : {detras, delante, capa3, capa4}) p->rectDado = GERect{-20, -20, 40, 40};
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(render.GetNumOcluidores(), 1u);
    EXPECT_NE(detras->mascaraRecibida, nullptr);
    EXPECT_EQ(delante->mascaraRecibida, nullptr);
    EXPECT_EQ(capa3->mascaraRecibida, nullptr) << "layer 3 is never occluded on camera views";
    EXPECT_NE(capa4->mascaraRecibida, nullptr);

    detras->mascaraRecibida = nullptr;
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_OCLUSION);
    EXPECT_EQ(detras->mascaraRecibida, nullptr);
}

TEST_F(GERender3DPrueba, FondoTresDConProfundidad)
{
    escenario.tipo = 2;
    EXPECT_FALSE(render.IsVistaLista()) << "no layer yet";
    prueba::ParteRegistro* capa3 = Objeto(EscenarioRender::CAPA3, "capa3");
    prueba::ParteRegistro* capa4 = Objeto(EscenarioRender::CAPA4, "capa4");
    prueba::ParteRegistro* capa2 = Objeto(EscenarioRender::CAPA2, "capa2");
    prueba::ParteRegistro* lejos = Objeto(EscenarioRender::CAPA0, "lejos", 0, 5000);
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(escenario.fondos, 1);
    EXPECT_TRUE(render.IsVistaLista());
    EXPECT_TRUE(render.IsPerspectivaLista());
    EXPECT_TRUE(escenario.ultimoVacio) << "an empty rectangle without flag 0x2000";
    EXPECT_NE(capa3->mascaraRecibida, nullptr) << "layer 3 is occluded by the 3D background";
    EXPECT_EQ(capa4->mascaraRecibida, nullptr);
    EXPECT_EQ(capa2->mascaraRecibida, nullptr);
    ASSERT_EQ(escenario.capa.profundidades.size(), 1u);
    const float p[3] = {0, 0, 4};
    const float d = render.GetTransformacion().Profundidad(p);
    EXPECT_EQ(escenario.capa.profundidades[0], uint16_t(std::lround((d + 100.0f) * 10.0f)));
    EXPECT_EQ(lejos->mascaraRecibida, nullptr) << "off the view";

    // Flag 0x100 rebuilds the layer every frame; without it a layer holding a picture is kept.
    render.Pinta(lienzo.lienzo, 1, 0);
    EXPECT_EQ(escenario.fondos, 2);
    render.flags &= ~uint32_t(GERender3D::FLAG_RECONSTRUIR);
    render.flags |= GERender3D::FLAG_FONDO_VISIBLE;
    render.Pinta(lienzo.lienzo, 2, 0);
    EXPECT_EQ(escenario.fondos, 2);
    render.fondoSucio = 1;
    render.Pinta(lienzo.lienzo, 3, 0);
    EXPECT_EQ(escenario.fondos, 3);
    EXPECT_FALSE(escenario.ultimoVacio);
}

TEST_F(GERender3DPrueba, SubescenariosEnlazadosSegunGiroYArea)
{
    SubescenarioPrueba sub;
    escenario.sub = &sub;
    Objeto(EscenarioRender::CAPA0, "propio", -30, 0);
    // Parts of another scenario's objects are prepared with the foreign flag.
    class ParteAjena : public prueba::ParteRegistro {
    public:
        using ParteRegistro::ParteRegistro;
        bool Prepara(GELienzo& l, int32_t v, const ContextoVista& c, const OrigenVista& o, uint32_t m,
                     bool ajeno) override
        {
            Anota(ajeno ? "ajeno" : "propio");
            return ParteRegistro::Prepara(l, v, c, o, m, ajeno);
        }
    };
    auto anade = [&](int32_t lista, const std::string& nombre, float x) {
        auto o = prueba::ObjetoPunto(x, 0, 0, 10, 40);
        o->SetNumPartes(1);
        o->SetParte(new ParteAjena(&registro, nombre), 0);
        sub.listas[lista].push_back(o.get());
        sub.propios.push_back(std::move(o));
    };
    anade(EscenarioRender::CAPA0, "dentro", 30);
    anade(EscenarioRender::CAPA0, "fuera", -60);
    anade(EscenarioRender::TEMPORALES, "temporal", -60);
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_ORDEN);
    EXPECT_EQ(Dibujados(), (std::vector<std::string>{"temporal", "propio", "dentro"}));
    EXPECT_NE(std::find(registro.begin(), registro.end(), "dentro:ajeno"), registro.end());

    // A rotation outside the interval leaves the sub-scenario out.
    const float origen[2] = {0, 0};
    render.SetVista(int32_t(0x80000000u), kInclinacion, origen);
    registro.clear();
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_ORDEN);
    EXPECT_EQ(Dibujados(), (std::vector<std::string>{"propio"}));
    sub.conIntervalo = false;
    registro.clear();
    render.Pinta(lienzo.lienzo, 0, GERender3D::OPCION_SIN_ORDEN);
    EXPECT_EQ(Dibujados().size(), 3u);
}

TEST_F(GERender3DPrueba, PantallasDeDepuracion)
{
    Objeto(EscenarioRender::CAPA0, "a");
    const uint16_t blanco = static_cast<uint16_t>(lienzo.lienzo.GetColor(255, 255, 255));
    render.PintaDebug(lienzo.lienzo);
    EXPECT_GT(lienzo.Cuenta(blanco), 0) << "the rank text";

    // With the block pool installed, its free count is written at the top left corner.
    struct Pool : GEReservaBloques {
        uint32_t libres = 0;
        void* Toma() override { return nullptr; }
        void Devuelve(void*) override {}
        uint32_t GetLibres() const override { return libres; }
    } pool;
    prueba::LienzoPrueba ancho(400, 20);
    auto linea = [&] {
        ancho.Llena(0);
        render.PintaDebug(ancho.lienzo);
        std::vector<uint16_t> v;
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 400; ++x) v.push_back(ancho.Pixel(x, y));
        return v;
    };
    GEReservaBloques* anterior = g_ReservaBloques;
    g_ReservaBloques = nullptr;
    const std::vector<uint16_t> sinReserva = linea();
    g_ReservaBloques = &pool;
    pool.libres = 1;
    const std::vector<uint16_t> uno = linea();
    pool.libres = 188;
    const std::vector<uint16_t> muchos = linea();
    EXPECT_NE(uno, sinReserva);
    EXPECT_NE(muchos, uno) << "the count is part of the line";
    g_ReservaBloques = anterior;

    GEVistaFondo vista;
    VistaConMascara(vista, GERect{-50, -50, 100, 100});
    render.SetVistaCamara(&vista);
    render.SetEncuadre(-100, -100, 1, 1, 200, 200);
    lienzo.Llena(0);
    render.PintaDebugOclusores(lienzo.lienzo);
    EXPECT_NE(lienzo.Pixel(100, 100), 0) << "the mask, blended in white";
    EXPECT_NE(lienzo.Pixel(50, 50), 0) << "the group's outline";
    EXPECT_EQ(lienzo.Pixel(20, 20), 0);
}

// The occluder objects drawn for the debugging display: through the camera view's record (made
// when missing) or, without a view, through a projection that leaves no record behind.
// (Binding the view also changes the tilt, so the two drawings differ.)
TEST_F(GERender3DPrueba, ObjetosOclusoresDeDepuracion)
{
    auto ocluidor = std::make_unique<OcluidorEscenario>();
    ocluidor->referencia.SetPunto(10, 40);
    OcluidorEscenario* o = ocluidor.get();
    escenario.ocluidores.push_back(std::move(ocluidor));
    render.SetEncuadre(-100, -100, 1, 1, 200, 200);
    lienzo.Llena(0);
    render.PintaDebugObjetos(lienzo.lienzo);
    const int32_t sinVista = 200 * 200 - lienzo.Cuenta(0);
    EXPECT_GT(sinVista, 0);
    EXPECT_EQ(o->GetVista(0), nullptr);

    GEVistaFondo vista;
    vista.indice = 2;
    vista.flags |= GEVistaFondo::COLOCADA;
    render.SetVistaCamara(&vista);
    render.SetEncuadre(-100, -100, 1, 1, 200, 200);
    lienzo.Llena(0);
    render.PintaDebugObjetos(lienzo.lienzo);
    EXPECT_NE(o->GetVista(2), nullptr);
    EXPECT_GT(200 * 200 - lienzo.Cuenta(0), 0);
}

TEST_F(GERender3DPrueba, CoordenadasDePantallaYMundo)
{
    render.SetEncuadre(10.5f, -20.25f, 2.0f, 0.5f, 100.0f, 100.0f);
    const float mundo[3] = {30, 40, 5};
    float pantalla[2];
    render.MundoAPantalla(mundo, pantalla);
    float vuelta[3];
    render.PantallaAMundo(pantalla, 5, vuelta);
    EXPECT_NEAR(vuelta[0], 30, 1e-3f);
    EXPECT_NEAR(vuelta[1], 40, 1e-3f);
    int32_t entero[2];
    render.MundoAPantalla(mundo, entero);
    EXPECT_EQ(entero[0], int32_t(std::lround(pantalla[0])));
    const GERect r = render.GetRectPantalla();
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, -21);
    EXPECT_EQ(r.ancho, 101);
    EXPECT_EQ(r.alto, 101);
    render.CentraEnPunto(mundo);
    float centro[3];
    render.SetTamano(200, 200);
    render.GetCentroVista(centro);
    float p[2];
    render.MundoAPantalla(mundo, p);
    EXPECT_NEAR(p[0], 100.0f, 1e-3f);
    EXPECT_NEAR(p[1], 100.0f, 1e-3f);
}

}  // namespace

namespace {

// Under the scenario's colour filter the marks are drawn in the filtered colours, without it in
// the plain ones, and a change of filter is seen on the next frame.
TEST_F(GERender3DPrueba, LasMarcasTomanLosColoresDelFiltro)
{
    GEMarcas marcas;
    ASSERT_EQ(marcas.Inicia(), 0);
    const float pos[3] = {0, 0, 0};
    ASSERT_EQ(marcas.AnadeMarca(pos, 0, 4, -1), 0);
    escenario.marcas = &marcas;
    escenario.tipo = 1;
    GEVistaFondo vista;
    vista.flags |= GEVistaFondo::COLOCADA;
    render.SetVistaCamara(&vista);
    GEFiltroColor rojo, azul;
    ASSERT_TRUE(rojo.CreaTinte(255, 0, 0, GEFiltroColor::TINTE));
    ASSERT_TRUE(azul.CreaTinte(0, 0, 255, GEFiltroColor::TINTE));
    GEMarcaHuella& h = *marcas.GetHuella(0);
    // The frame as drawn: a white background (the fill colour of a view without a picture), the
    // mark subtracted from it.
    escenario.relleno = 0xFFFF;
    auto frame = [&](const GEFiltroColor* f) {
        escenario.filtro = f;
        render.Pinta(lienzo.lienzo, 0, 0);
        std::vector<uint16_t> p;
        for (int32_t y = 90; y < 110; ++y)
            for (int32_t x = 90; x < 110; ++x) p.push_back(lienzo.Pixel(x, y));
        return p;
    };
    const std::vector<uint16_t> plano = frame(nullptr);
    ASSERT_NE(h.GetVista(vista.indice).imagen, nullptr);
    EXPECT_NE(std::count(plano.begin(), plano.end(), uint16_t(0xFFFF)), std::ptrdiff_t(plano.size())) << "drawn";
    EXPECT_EQ(h.GetVista(vista.indice).imagen->paleta, GEMarcas::GetPaleta());
    const struct {
        const GEFiltroColor* filtro;
        bool distinto;
    } casos[] = {{&rojo, true}, {&azul, true}, {nullptr, false}, {&rojo, true}};
    std::vector<uint16_t> anterior = plano;
    for (const auto& c : casos) {
        const std::vector<uint16_t> p = frame(c.filtro);
        EXPECT_EQ(h.GetVista(vista.indice).imagen->paleta, GEMarcas::GetPaletaFiltrada(c.filtro));
        EXPECT_EQ(p != plano, c.distinto);
        EXPECT_NE(p, anterior) << "each change of filter shows";
        anterior = p;
    }
    escenario.marcas = nullptr;
}

}  // namespace

namespace {

// The background writers put a block of pixels into the own layer of a 3D background while a
// frame is drawn, at the block's place less the layer's corner, clipped to the picture; outside
// a frame, and for the other kinds, they write nothing.
TEST_F(GERender3DPrueba, LosEscritoresDeFondoEscribenEnLaCapaPropia)
{
    escenario.tipo = 2;
    render.Pinta(lienzo.lienzo, 0, 0);  // the own layer: 100 x 100 at (-50, -50)
    GEImagenBitmap& im = escenario.capa.imagen;
    ASSERT_EQ(im.GetAncho(), 100);
    auto pixel = [&](int32_t x, int32_t y) {
        return reinterpret_cast<const uint16_t*>(im.GetDatos() + im.GetTablaFilas()[y])[x];
    };
    auto limpia = [&] {
        for (int32_t y = 0; y < 100; ++y)
            for (int32_t x = 0; x < 100; ++x) reinterpret_cast<uint16_t*>(im.GetDatos() + im.GetTablaFilas()[y])[x] = 0;
    };
    // A 4 x 3 block, pixel (c, f) = 0x100 f + c + 1, rows 6 pixels apart.
    std::vector<uint16_t> bloque(6 * 3, 0xEEEE);
    for (int32_t f = 0; f < 3; ++f)
        for (int32_t c = 0; c < 4; ++c) bloque[size_t(f) * 6 + size_t(c)] = uint16_t(0x100 * f + c + 1);
    const struct {
        int32_t x, y;  // view units
        int32_t escritos;
    } casos[] = {{-40, -45, 12}, {-52, -50, 6}, {48, 48, 4}, {-50, -52, 4}, {60, 0, 0}, {0, 49, 4}};
    for (int32_t tipo : {2, 1}) {
        escenario.tipo = tipo;
        for (const auto& c : casos) {
            limpia();
            escenario.alDibujarCapa0 = [&] { GERender3D::EscribeFilasFondo(bloque.data(), c.x, c.y, 4, 3, 6); };
            render.Pinta(lienzo.lienzo, 0, 0);
            int32_t escritos = 0;
            for (int32_t y = 0; y < 100; ++y)
                for (int32_t x = 0; x < 100; ++x) {
                    const uint16_t v = pixel(x, y);
                    if (v == 0) continue;
                    ++escritos;
                    const int32_t f = y - (c.y + 50), col = x - (c.x + 50);
                    EXPECT_EQ(v, uint16_t(0x100 * f + col + 1)) << c.x << " " << c.y << " at " << x << " " << y;
                }
            EXPECT_EQ(escritos, tipo == 2 ? c.escritos : 0) << tipo << " " << c.x << " " << c.y;
        }
    }
    // Outside a frame nothing is written.
    escenario.tipo = 2;
    escenario.alDibujarCapa0 = nullptr;
    limpia();
    GERender3D::EscribeFilasFondo(bloque.data(), -40, -45, 4, 3, 6);
    EXPECT_EQ(pixel(10, 5), 0);

    // The scaled twin takes the block's rows (4 pixels apart) at a 16.16 step: 0x8000 repeats
    // each row twice.
    std::vector<uint16_t> filas = {1, 2, 3, 4, 5, 6, 7, 8};
    limpia();
    escenario.alDibujarCapa0 = [&] { GERender3D::EscribeFilasFondoEscaladas(filas.data(), -50, -50, 4, 4, 0x8000); };
    render.Pinta(lienzo.lienzo, 0, 0);
    const uint16_t esperado[4][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 7, 8}};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixel(x, y), esperado[y][x]) << x << " " << y;
    EXPECT_EQ(pixel(4, 0), 0);
    EXPECT_EQ(pixel(0, 4), 0);
    escenario.alDibujarCapa0 = nullptr;
    escenario.tipo = 1;
}

// While a frame whose background is ready is drawn, the lights' footprints blend the renderer's
// own picture in: the renderer hands it out, copied from a background position, one to one or
// stepped, leaving what the picture does not cover.
TEST_F(GERender3DPrueba, LasLucesTomanElFondoDelRenderQuePinta)
{
    std::vector<const GECopiaFondo*> vistos;
    escenario.alDibujarCapa0 = [&] { vistos.push_back(GEParteLuz::fondoListo); };
    escenario.tipo = 0;  // a camera view's picture is never handed out
    render.Pinta(lienzo.lienzo, 0, 0);
    escenario.tipo = 2;
    render.Pinta(lienzo.lienzo, 0, 0);
    EXPECT_EQ(vistos, (std::vector<const GECopiaFondo*>{nullptr, &render}));
    EXPECT_EQ(GEParteLuz::fondoListo, nullptr);
    escenario.alDibujarCapa0 = nullptr;

    GEImagenBitmap& fondo = escenario.capa.imagen;  // 100 x 100, pixel (x, y) = 100 y + x + 1
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x)
            reinterpret_cast<uint16_t*>(fondo.GetDatos() + fondo.GetTablaFilas()[y])[x] = uint16_t(100 * y + x + 1);
    GEImagenBitmap copia;
    ASSERT_EQ(copia.Crea(4, 3, 16), 0);
    auto pixel = [&](int32_t x, int32_t y) {
        return reinterpret_cast<const uint16_t*>(copia.GetDatos() + copia.GetTablaFilas()[y])[x];
    };
    auto llena = [&](uint16_t v) {
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x)
                reinterpret_cast<uint16_t*>(copia.GetDatos() + copia.GetTablaFilas()[y])[x] = v;
    };
    llena(0xFFFF);
    render.CopiaFondo(copia, 10, 20, 4, 3, 0);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixel(x, y), 100 * (20 + y) + 10 + x + 1) << x << " " << y;
    // Beyond the picture's edge the image keeps what it had.
    llena(0xFFFF);
    render.CopiaFondo(copia, 98, -1, 4, 3, 0);
    EXPECT_EQ(pixel(0, 0), 0xFFFF);
    EXPECT_EQ(pixel(0, 1), 99);
    EXPECT_EQ(pixel(1, 2), 200);
    EXPECT_EQ(pixel(2, 1), 0xFFFF);
    // Two picture pixels per image pixel, from a position half a pixel in.
    llena(0);
    render.CopiaFondoEscalado(copia, 10.5f, 20.0f, 4, 3, 0, 0x20000);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixel(x, y), 100 * (20 + 2 * y) + 10 + 2 * x + 1) << x << " " << y;
    llena(7);
    render.CopiaFondoEscalado(copia, 98.0f, 0.0f, 4, 3, 0, 0x10000);
    EXPECT_EQ(pixel(1, 0), 100);
    EXPECT_EQ(pixel(2, 0), 7);
    escenario.tipo = 1;
}

}  // namespace
