// The scene renderer over a streamed background: binding the block cache, its use every frame,
// the readiness questions, block changes, and a frame drawn from the blocks compared with the
// decoded level and a stored picture.
#include "EngineGrafico/Escena/GERender3D.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Escena/AguaPrueba.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/Escena/GEAguaEscenario.h"
#include "EngineGrafico/Grafico2D/GEImagenAgua.h"
#include "formatos/EscritorH2O.h"
#include "data/FlujoFicheroMemoria.h"
#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "comun/ImagenReferencia.h"

namespace {

constexpr int32_t kAncho = 160, kAlto = 120;
constexpr uint32_t kAnchoFondo = 256, kAltoFondo = 192;
constexpr uint16_t kRelleno = 0x1234;

// A loader over the in-memory block files of the test provider: it notes the caches registered
// each frame and serves them on the calling thread.
class CargadorPrueba : public GEGestorCargaBase {
public:
    prueba::ProveedorPrueba proveedor;
    std::vector<GERenderPerspectiva*> consumidores;
    int32_t olvidados = 0;

    explicit CargadorPrueba(bool iniciar = true) { iniciado = iniciar; }
    bool IsDinamico() const override { return true; }
    VistaCargaDinamica* GetDirectorio(int32_t clave) override { return proveedor.GetDirectorio(clave); }
    TablasColorFondo* GetTablaColor(int32_t clave) override { return proveedor.GetTablaColor(clave); }
    FicheroCargaDinamica* GetFichero(int32_t) override { return nullptr; }
    bool RegistraFichero(int32_t, const char*, const GEFiltroColor*) override { return false; }
    bool RegistraConsumidor(GERenderPerspectiva* cache) override
    {
        consumidores.push_back(cache);
        return true;
    }
    bool CancelaConsumidor(GERenderPerspectiva* cache) override { return proveedor.CancelaConsumidor(cache); }
    void OlvidaConsumidor(GERenderPerspectiva*) override { ++olvidados; }
    bool ProcesaPeticiones() override
    {
        for (GERenderPerspectiva* c : consumidores) proveedor.Sirve(*c);
        consumidores.clear();
        return true;
    }
    void AplicaCambio(int32_t, int32_t) override {}
};

class EscenarioPerspectiva : public EscenarioRender {
public:
    GEGestorCargaBase* cargador = nullptr;
    int32_t tipo = 1;
    int32_t GetTipo() const override { return tipo; }
    int32_t GetNumero() const override { return 0; }
    bool IsNoche() const override { return false; }
    uint32_t GetObjetos(int32_t, GEObjetoGrafico* const** objetos) override
    {
        *objetos = nullptr;
        return 0;
    }
    void PreparaVista(int32_t) override {}
    OcluidorEscenario* GetOcluidor(int32_t) override { return nullptr; }
    GEBloquesVista* GetBloques() override { return nullptr; }
    GEMarcas* GetMarcas() override { return nullptr; }
    uint32_t GetColorRelleno() const override { return kRelleno; }
    const GEDatosClima* GetLluvia() const override { return nullptr; }
    const GEDatosClima* GetNieve() const override { return nullptr; }
    CapaFondoRender* PintaFondo3D(const GERect&, float, float, bool) override { return nullptr; }
    CapaFondoRender* GetCapaVistaModo2(int32_t) override { return nullptr; }
    void ReconstruyeCapaVistaModo2(int32_t, const GERect&) override {}
    GEGestorCargaBase* GetCargador() override { return cargador; }
    bool filtro = false;
    std::vector<uint16_t> noche;
    bool TieneFiltroColor() const override { return filtro; }
    const uint16_t* GetColoresNoche() const override { return noche.empty() ? nullptr : noche.data(); }
};

class RenderPerspectiva : public ::testing::Test {
protected:
    std::vector<uint8_t> bytes = prueba::BytesFondo(kAnchoFondo, kAltoFondo, {0, 2});
    CargadorPrueba cargador;
    EscenarioPerspectiva escenario;
    GEVistaFondo vista;
    GERender3D render;

    void SetUp() override
    {
        ASSERT_TRUE(cargador.proveedor.Registra(0, bytes));
        escenario.cargador = &cargador;
        vista.flags |= GEVistaFondo::COLOCADA;
        vista.indice = 0;
        ASSERT_EQ(render.Inicializa(&escenario), 0);
        render.SetTamano(kAncho, kAlto);
        render.SetVistaCamara(&vista);
    }
    // One frame's preparation at an offset, then the loader's serving pass.
    void Prepara(float x, float y)
    {
        render.SetEncuadre(x, y, 1.0f, 1.0f, float(kAncho), float(kAlto));
        render.PreparaFrame(0);
        cargador.ProcesaPeticiones();
        render.PreparaFrame(0);
    }
};

TEST_F(RenderPerspectiva, LaVinculacionCreaLaCacheSoloConUnCargadorIniciado)
{
    EXPECT_TRUE(render.IsPerspectiva());
    ASSERT_NE(render.GetPerspectiva(), nullptr);
    EXPECT_TRUE(render.IsVistaLista());

    CargadorPrueba apagado(false);
    EscenarioPerspectiva otro;
    otro.cargador = &apagado;
    GERender3D sinCarga;
    sinCarga.Inicializa(&otro);
    sinCarga.SetVistaCamara(&vista);
    EXPECT_FALSE(sinCarga.IsPerspectiva());
    EXPECT_EQ(sinCarga.GetPerspectiva(), nullptr);
    EXPECT_FALSE(sinCarga.IsVistaLista());
    // Without the streamed background everything it would have to load is ready.
    EXPECT_TRUE(sinCarga.IsPerspectivaLista());
    EXPECT_TRUE(sinCarga.PideBloques(3));

    GERender3D sinEscenario;
    EXPECT_FALSE(sinEscenario.IsPerspectivaLista());
    EXPECT_FALSE(sinEscenario.PideBloques(0));
}

TEST_F(RenderPerspectiva, CadaFrameRegistraLaCacheYLaSituaEnElDesplazamiento)
{
    render.SetEncuadre(40, 30, 1.0f, 1.0f, float(kAncho), float(kAlto));
    render.PreparaFrame(0);
    ASSERT_EQ(cargador.consumidores.size(), 1u);
    EXPECT_EQ(cargador.consumidores[0], render.GetPerspectiva());
    const GERenderPerspectiva& c = *render.GetPerspectiva();
    EXPECT_EQ(c.GetVista(), 0);
    EXPECT_EQ(c.GetFila(), 0);
    EXPECT_EQ(c.GetNivel(), 0);
    EXPECT_FALSE(render.IsPerspectivaLista());
    cargador.ProcesaPeticiones();
    EXPECT_TRUE(render.IsPerspectivaLista());

    // Without a bound camera view the cache is resized but not registered.
    render.SetVistaCamara(nullptr);
    render.PreparaFrame(0);
    EXPECT_TRUE(cargador.consumidores.empty());
}

TEST_F(RenderPerspectiva, PideBloquesSegunLosNivelesDelFichero)
{
    Prepara(0, 0);
    // The file holds the level codes 0 and 2 for this view.
    const struct {
        int32_t nivel;
        bool disponible;
    } casos[] = {{0, true}, {1, false}, {2, true}, {5, false}, {-1, false}};
    for (const auto& caso : casos) EXPECT_EQ(render.PideBloques(caso.nivel), caso.disponible) << caso.nivel;
}

TEST_F(RenderPerspectiva, UnBloqueCambiadoSeLeeOtraVez)
{
    Prepara(0, 0);
    ASSERT_TRUE(render.IsPerspectivaLista());
    const GERenderPerspectiva& c = *render.GetPerspectiva();
    ASSERT_NE(c.GetHuecoEn(1, 1), GERenderPerspectiva::SIN_HUECO);
    // A block of another camera view leaves the cache alone.
    render.AvisaCambioBloque(0, 3, 1, 1);
    EXPECT_NE(c.GetHuecoEn(1, 1), GERenderPerspectiva::SIN_HUECO);
    render.AvisaCambioBloque(0, 0, 1, 1);
    EXPECT_EQ(c.GetHuecoEn(1, 1), GERenderPerspectiva::SIN_HUECO);
    Prepara(0, 0);
    EXPECT_NE(c.GetHuecoEn(1, 1), GERenderPerspectiva::SIN_HUECO);
    EXPECT_TRUE(render.IsPerspectivaLista());
}

TEST_F(RenderPerspectiva, UnaVistaGeneradaApagaLaPerspectivaHastaVincularDeNuevo)
{
    const float cero[2] = {0, 0};
    render.SetVistaModo2(0, 0, 1 << 30, cero);
    EXPECT_FALSE(render.IsPerspectiva());
    EXPECT_EQ(render.GetPerspectiva(), nullptr);
    EXPECT_GE(cargador.olvidados, 1);
    render.SetVistaCamara(&vista);
    EXPECT_EQ(render.GetPerspectiva(), nullptr);
    ASSERT_EQ(render.Inicializa(&escenario), 0);
    render.SetVistaCamara(&vista);
    EXPECT_TRUE(render.IsPerspectiva());
    EXPECT_NE(render.GetPerspectiva(), nullptr);
}

TEST_F(RenderPerspectiva, ElRectanguloDelFondoEsLaImagenDelNivel)
{
    Prepara(0, 0);
    const GERect r = render.GetRectFondo();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.ancho, int32_t(kAnchoFondo));
    EXPECT_EQ(r.alto, int32_t(kAltoFondo));
}

// A frame whose view runs past the picture's right and bottom edges: the blocks inside, the fill
// colour outside.
TEST_F(RenderPerspectiva, FrameDesdeLosBloques)
{
    constexpr int32_t dx = 140, dy = 100;
    Prepara(dx, dy);
    ASSERT_TRUE(render.IsPerspectivaLista());
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    render.Pinta(lienzo.lienzo, 1, 0);

    const std::vector<uint16_t> nivel = prueba::DecodificaNivel(bytes, *cargador.proveedor.registros[0].fichero, 0, 0);
    const int32_t anchoNivel =
        int32_t(cargador.proveedor.registros[0].fichero->directorio.GetNivel(0, 0)->imagen->GetBloquesX()) * 64;
    int32_t distintos = 0;
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) {
            const int32_t fx = x + dx, fy = y + dy;
            const bool dentro = fx < int32_t(kAnchoFondo) && fy < int32_t(kAltoFondo);
            const uint16_t esperado = dentro ? nivel[size_t(fy) * size_t(anchoNivel) + size_t(fx)] : kRelleno;
            distintos += lienzo.Pixel(x, y) != esperado;
        }
    EXPECT_EQ(distintos, 0);

    std::vector<uint16_t> pixeles(size_t(kAncho) * kAlto);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) pixeles[size_t(y) * kAncho + x] = lienzo.Pixel(x, y);
    EXPECT_TRUE(referencia::Compara(pixeles.data(), kAncho, kAlto, "EngineGrafico/Escena", "render_perspectiva.bmp"));
}

}  // namespace

// The overlay's water takes its colours for every frame: the plain level without a colour
// filter, the filtered level under one, and the night colours under one when the scenario has
// them; in both drawing modes.
TEST_F(RenderPerspectiva, ElAguaDeLaSuperpuestaEligeSusColoresPorFiltroYNoche)
{
    GEAguaEscenario agua;
    const demo::FicheroH2O descripcion = prueba::DescripcionAgua();
    ASSERT_EQ(agua.CargaDeFlujo(std::make_unique<FlujoFicheroMemoria>(demo::EscribeH2O(descripcion))), 0);
    auto encima = std::make_unique<GEImagenAgua>();
    // Rows of 128 columns, all dry: the water's colours are chosen whatever it covers.
    const int32_t alto = 48;
    std::vector<uint8_t> runs;
    for (int32_t i = 0; i < 2; ++i) runs.insert(runs.end(), {0, 64});
    ASSERT_EQ(encima->Crea(128, alto, int32_t(runs.size())), 0);
    for (int32_t f = 0; f < alto; ++f) {
        const uint32_t offset = 0;
        std::memcpy(encima->GetBloque() + 4 * f, &offset, 4);
    }
    std::memcpy(encima->GetBloque() + 4 * alto, runs.data(), runs.size());
    ASSERT_EQ(encima->Valida(), 0);
    ASSERT_EQ(agua.CargaVista(0, nullptr, encima.get()), 0);
    ASSERT_GT(encima->GetNumSuperficies(), 0u);
    GEImagenAgua* im = encima.get();
    vista.superpuesta = std::move(encima);
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    const std::vector<uint16_t> colores(256, 0x4321);
    const struct {
        bool filtro, conNoche;
        int32_t nivel;  // -1: the night colours
    } casos[] = {{false, false, 0}, {true, false, 1}, {true, true, -1}, {false, true, 0}};
    for (uint32_t flags : {0x108u, 0x1108u})
        for (const auto& c : casos) {
            escenario.filtro = c.filtro;
            escenario.noche = c.conNoche ? colores : std::vector<uint16_t>{};
            render.flags = flags;
            Prepara(0, 0);
            render.Pinta(lienzo.lienzo, 0, 0);
            for (uint32_t i = 0; i < im->GetNumSuperficies(); ++i) {
                const GESuperficieAgua* s = im->GetSuperficie(i);
                if (!s->IsConDatos()) continue;
                const uint16_t* esperada =
                    c.nivel < 0 ? escenario.noche.data() : agua.GetNivelPaleta(s->GetTextura(), c.nivel);
                EXPECT_EQ(s->GetTablaColor(), esperada) << flags << " " << c.filtro << c.conNoche << " " << i;
            }
        }
    vista.superpuesta.reset();
}
