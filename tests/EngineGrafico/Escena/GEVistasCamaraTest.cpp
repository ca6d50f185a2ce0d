// Camera views: files of every version read, prepared and loaded view by view (placement, pictures,
// overlays, occluders, mask groups and their rows), the order of the records, the alternative
// overlay, views not read twice, unloading, bad files refused, and the demo's files.
#include "EngineGrafico/Escena/GEVistasCamara.h"

#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/Escena/VistasPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "data/FlujoFicheroMemoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A stream that counts its reads.
class FlujoContado : public FlujoFicheroMemoria {
public:
    explicit FlujoContado(std::vector<uint8_t> b, int32_t* lecturas)
        : FlujoFicheroMemoria(std::move(b)), lecturas(lecturas)
    {}
    int32_t Lee(void* buffer, int32_t cuenta) override
    {
        ++*lecturas;
        return FlujoFicheroMemoria::Lee(buffer, cuenta);
    }
    int32_t* lecturas;
};

std::unique_ptr<Fichero> Flujo(const std::vector<uint8_t>& b) { return std::make_unique<FlujoFicheroMemoria>(b); }

int32_t Carga(VistasEscenario& e, const std::vector<uint8_t>& camara, const std::vector<uint8_t>& datos = {})
{
    return e.camaras.CargaDeFlujo(&e, Flujo(camara), nullptr, datos.empty() ? nullptr : Flujo(datos));
}

// The mask rows of a view's groups against the codes they were written from.
void ComparaMascaras(const VistasEscenario& e, int32_t vista)
{
    const GEVistaFondo& f = *e.GetVista(vista);
    const std::vector<prueba::MascaraVista> esperadas = prueba::MascarasDeVista(vista);
    int32_t k = 0;
    for (int32_t g = 0; g < f.numGrupos; ++g)
        for (int32_t m = 0; m < f.grupos[g].GetNumMascaras(); ++m, ++k) {
            GEMascaraGraficaDelta& mascara = *f.grupos[g].GetMascara(m);
            const GERect& r = esperadas[size_t(k)].rect;
            EXPECT_EQ(f.grupos[g].GetOcluidor(), int32_t(esperadas[size_t(k)].ocluidor));
            ASSERT_EQ(mascara.rect.x, r.x);
            ASSERT_EQ(mascara.rect.alto, r.alto);
            const std::vector<uint8_t> codigos = prueba::CodigosDe(vista, k, r);
            std::vector<uint8_t> fila(static_cast<size_t>(r.ancho));
            for (int32_t y = 0; y < r.alto; ++y) {
                mascara.GeneraFila(0, y, 0, r.ancho, fila.data());
                ASSERT_EQ(0, std::memcmp(fila.data(), &codigos[size_t(y) * size_t(r.ancho)], fila.size()))
                    << "view " << vista << " mask " << k << " row " << y;
            }
        }
    EXPECT_EQ(k, int32_t(esperadas.size()));
}

TEST(VistasCamara, CadaVersionCarga)
{
    for (uint32_t version = 0; version < 4; ++version) {
        VistasEscenario e;
        ASSERT_EQ(Carga(e, demo::EscribeVistasCamara(prueba::DescripcionVistas(version))), 0) << version;
        GEVistasCamara& c = e.camaras;
        EXPECT_EQ(c.GetIndiceVersion(), int32_t(version));
        EXPECT_STREQ(c.GetNombre(), version == 0 ? "" : "PRUEBA");
        ASSERT_EQ(c.GetNumVistas(), 3);
        ASSERT_EQ(c.PreparaVistas(), 0);
        EXPECT_EQ(e.GetNumVistas(), 3);
        ASSERT_EQ(e.GetNumOcluidores(), 2);
        EXPECT_EQ(e.GetOcluidor(0)->referencia.GetNumVertices(), 4u);
        EXPECT_EQ(e.GetOcluidor(0)->posicion[1], 200.0f);
        EXPECT_EQ(e.GetOcluidor(1)->referencia.GetTipo(), uint32_t(GEReferenciaOrden::TIPO_PUNTO));
        for (int32_t v = 0; v < 3; ++v) {
            ASSERT_EQ(c.PrecargaVista(v, true), 0) << version << " " << v;
            const GEVistaFondo& f = *e.GetVista(v);
            EXPECT_EQ(f.flags, uint32_t(GEVistaFondo::COLOCADA | GEVistaFondo::MASCARAS));
            EXPECT_EQ(f.especial, v == 2 ? 1 : 0);
            EXPECT_EQ(uint32_t(f.rotacion), uint32_t(v) * 0x40000000u);
            EXPECT_EQ(f.inclinacion, 0x20000000);
            EXPECT_EQ(f.origen[0], float(10 * v));
            EXPECT_EQ(f.imagen != nullptr, version == 0);
            EXPECT_EQ(f.superpuesta != nullptr, version > 0);
            ComparaMascaras(e, v);
        }
        // Entries of occluders 0, 0, 1: two groups, the first of two masks, its rectangle their union.
        const GEVistaFondo& f = *e.GetVista(0);
        ASSERT_EQ(f.numGrupos, 2);
        EXPECT_EQ(f.grupos[0].GetNumMascaras(), 2);
        EXPECT_EQ(f.grupos[0].rect.x, 2);
        EXPECT_EQ(f.grupos[0].rect.y, 1);
        EXPECT_EQ(f.grupos[0].rect.ancho, 40);
        EXPECT_EQ(f.grupos[0].rect.alto, 17);
        // Masks of newer files stay in the view's raw data; older ones own their converted data.
        EXPECT_EQ(f.grupos[0].GetMascara(0)->IsPropia(), version < 2);
        EXPECT_EQ(f.datosMascaras != nullptr, version >= 2);
    }
}

TEST(VistasCamara, ImagenDeVersion0ComoLasFilas)
{
    VistasEscenario e;
    ASSERT_EQ(Carga(e, demo::EscribeVistasCamara(prueba::DescripcionVistas(0))), 0);
    ASSERT_EQ(e.camaras.PreparaVistas(), 0);
    ASSERT_EQ(e.camaras.PrecargaVista(1, false), 0);
    const GEImagenFondo& im = *e.GetVista(1)->imagen;
    ASSERT_EQ(im.GetAncho(), 48);
    ASSERT_EQ(im.GetAlto(), 12);
    std::vector<uint16_t> tabla(256);
    for (int i = 0; i < 256; ++i) tabla[size_t(i)] = uint16_t(i);
    uint16_t fila[48];
    for (uint16_t& p : fila) p = 0xAAAA;
    im.GetBlitter(1, false)(im, 3, fila, 48, 0, 0, tabla.data(), nullptr, 32);
    EXPECT_EQ(fila[0], uint16_t(0 + 3 * 3 + 50));
    EXPECT_EQ(fila[22], 0xAAAA);  // transparent
    EXPECT_EQ(fila[30], 0xAAAA);  // water without surfaces
    EXPECT_EQ(fila[47], uint16_t(47 + 9 + 50));
    // Masks were not asked for: the view is placed without them.
    EXPECT_EQ(e.GetVista(1)->numGrupos, 0);
    EXPECT_FALSE(e.camaras.GetVista(1)->mascarasCargadas);
}

TEST(VistasCamara, SinOrdenElPrimerRegistroEsLaUltimaVista)
{
    const std::vector<uint8_t> b = demo::EscribeVistasCamara(prueba::DescripcionVistas(1));
    // The first record, after a header of 72 bytes, holds the origin of view 2.
    float x;
    std::memcpy(&x, b.data() + 72, 4);
    EXPECT_EQ(x, 20.0f);
    VistasEscenario e;
    ASSERT_EQ(Carga(e, b), 0);
    EXPECT_EQ(e.camaras.GetVista(2)->x, 20.0f);
    EXPECT_EQ(e.camaras.GetVista(0)->x, 0.0f);
    // With an order byte the records are in view order.
    const std::vector<uint8_t> b2 = demo::EscribeVistasCamara(prueba::DescripcionVistas(2));
    std::memcpy(&x, b2.data() + 73, 4);
    EXPECT_EQ(x, 0.0f);
}

TEST(VistasCamara, LaSuperpuestaAlternativa)
{
    VistasEscenario e;
    ASSERT_EQ(Carga(e, demo::EscribeVistasCamara(prueba::DescripcionVistas(3))), 0);
    ASSERT_EQ(e.camaras.PreparaVistas(), 0);
    e.camaras.alternativa = true;
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    ASSERT_EQ(e.camaras.PrecargaVista(1, true), 0);
    EXPECT_EQ(e.GetVista(0)->superpuesta->GetAncho(), 16);
    // View 1 has no alternative (offset 0): its own overlay even with the switch on.
    EXPECT_EQ(e.GetVista(1)->superpuesta->GetAncho(), 48);
    // Switched off and reloaded, view 0 takes its own overlay again.
    e.camaras.alternativa = false;
    ASSERT_EQ(e.camaras.CargaImagenVista(0), 0);
    EXPECT_EQ(e.GetVista(0)->superpuesta->GetAncho(), 16);  // placed already: not read again
    e.camaras.DescargaVista(0);
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    EXPECT_EQ(e.GetVista(0)->superpuesta->GetAncho(), 48);
}

TEST(VistasCamara, UnaVistaListaNoSeLeeOtraVez)
{
    int32_t lecturas = 0;
    VistasEscenario e;
    auto f = std::make_unique<FlujoContado>(demo::EscribeVistasCamara(prueba::DescripcionVistas(2)), &lecturas);
    ASSERT_EQ(e.camaras.CargaDeFlujo(&e, std::move(f), nullptr, nullptr), 0);
    ASSERT_EQ(e.camaras.PreparaVistas(), 0);
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    const int32_t antes = lecturas;
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    EXPECT_EQ(lecturas, antes);
    // Unloaded, the masks go and the placement is made again; the pictures stay.
    const GEImagenAgua* superpuesta = e.GetVista(0)->superpuesta.get();
    e.camaras.DescargaVista(0);
    EXPECT_EQ(e.GetVista(0)->numGrupos, 0);
    EXPECT_EQ(e.GetVista(0)->flags, 0u);
    EXPECT_EQ(e.GetVista(0)->superpuesta.get(), superpuesta);
    EXPECT_EQ(e.GetVista(0)->origen[0], 0.0f);
    EXPECT_FALSE(e.camaras.GetVista(0)->colocada);
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    EXPECT_GT(lecturas, antes);
    EXPECT_EQ(e.GetVista(0)->numGrupos, 2);
    e.camaras.LiberaMascarasVista(0);
    EXPECT_EQ(e.GetVista(0)->flags, uint32_t(GEVistaFondo::COLOCADA));
    e.Libera();
    EXPECT_EQ(e.GetNumVistas(), 0);
}

TEST(VistasCamara, ImagenesDeVersion0DemasiadoPequenasSeRechazan)
{
    // The picture's size lies at the end of the first record (the last view's, view 2).
    const std::vector<uint8_t> bueno = demo::EscribeVistasCamara(prueba::DescripcionVistas(0));
    const size_t tam = 4 + 4 + 28 + 4 + 12 + 28 + 4;
    for (uint32_t t : {0u, 1u, 100u, 783u, 0x80000000u}) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + tam, &t, 4);
        VistasEscenario e;
        ASSERT_EQ(Carga(e, b), 0);
        ASSERT_EQ(e.camaras.PreparaVistas(), 0);
        EXPECT_EQ(e.camaras.PrecargaVista(2, true), 1) << t;
        EXPECT_EQ(e.GetVista(2)->imagen, nullptr) << t;
        EXPECT_FALSE(e.camaras.GetVista(2)->colocada) << t;
        EXPECT_EQ(e.camaras.PrecargaVista(0, true), 0) << t;
    }
}

TEST(VistasCamara, FicherosMalosSeRechazan)
{
    // Offsets of version 2 (header 73 bytes, records of 48 bytes).
    const std::vector<uint8_t> bueno = demo::EscribeVistasCamara(prueba::DescripcionVistas(2));
    auto con = [&](size_t p, uint32_t v) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + p, &v, 4);
        return b;
    };
    const size_t cabecera = 4 + 24 + 1, registro0 = 73;
    uint32_t baseTablas, offsetOcluidores, baseDatos;
    std::memcpy(&offsetOcluidores, bueno.data() + cabecera + 24, 4);
    std::memcpy(&baseTablas, bueno.data() + cabecera + 28, 4);
    std::memcpy(&baseDatos, bueno.data() + cabecera + 32, 4);
    enum Falla { CARGA, PREPARA, PRECARGA, SIN_MASCARAS };
    const struct Caso {
        const char* que;
        std::vector<uint8_t> datos;
        Falla falla;
    } casos[] = {
        {"version 4", con(0, 4), CARGA},
        {"more views than records", con(cabecera, 100000), CARGA},
        {"a file cut in its records", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 100), CARGA},
        {"mask entries past the end", con(registro0 + 16, 0x1000000), CARGA},
        {"a mask table offset past the end", con(registro0 + 20, 0x7FFFFFF0), CARGA},
        {"occluders past the end", con(cabecera + 4, 0x1000000), PREPARA},
        {"a shape offset past the shapes", con(offsetOcluidores + 20, 0x7FFFFFF0), PREPARA},
        {"a shape with more entries than bytes", con(offsetOcluidores + 4, 0x10000000), PREPARA},
        {"an overlay offset past the end", con(registro0 + 28, 0x7FFFFFF0), PRECARGA},
        {"mask data past the end", con(registro0 + 36, 0x7FFFFFF0), SIN_MASCARAS},
        {"a mask of an occluder that does not exist", con(baseTablas, 7), SIN_MASCARAS},
        {"a mask block past the view's data", con(baseTablas + 24, 100000), SIN_MASCARAS},
        {"a mask block shorter than its head", con(baseTablas + 28, 3), SIN_MASCARAS},
        {"a mask of zero width", con(baseTablas + 16, 0), SIN_MASCARAS},
        {"a delta mask whose groups lie", con(baseDatos + 16, 0x7FFFFFF0), SIN_MASCARAS},
    };
    for (const Caso& c : casos) {
        VistasEscenario e;
        const int32_t carga = Carga(e, c.datos);
        EXPECT_EQ(carga, c.falla == CARGA ? 1 : 0) << c.que;
        if (c.falla == CARGA) {
            EXPECT_EQ(e.camaras.GetNumVistas(), 0) << c.que;
            continue;
        }
        const int32_t prepara = e.camaras.PreparaVistas();
        EXPECT_EQ(prepara, c.falla == PREPARA ? 1 : 0) << c.que;
        if (c.falla == PREPARA) {
            EXPECT_EQ(e.GetNumVistas(), 0) << c.que;
            continue;
        }
        EXPECT_EQ(e.camaras.PrecargaVista(0, true), c.falla == PRECARGA ? 1 : 0) << c.que;
        // A view whose masks cannot be built is shown without them.
        if (c.falla == SIN_MASCARAS) {
            EXPECT_TRUE(e.camaras.GetVista(0)->colocada) << c.que;
            EXPECT_EQ(e.GetVista(0)->numGrupos, 0) << c.que;
        }
    }
}

TEST(VistasCamara, LosFicherosDeLaDemoCargan)
{
    const std::filesystem::path base = std::filesystem::path(BRDL_DIR_DEMO);
    SistemaFicheros sistema;
    sistema.Inicializa(base.string().c_str());
    prueba::SistemaInstalado instalado(sistema);
    for (const char* camara :
         {"DATA\\FONDOS\\DEMO0.CAM", "DATA\\FONDOS\\DEMO1.CAM", "DATA\\FONDOS\\DEMO2.CAM", "DATA\\FONDOS\\DEMO3.CAM"}) {
        VistasEscenario e;
        ASSERT_EQ(e.camaras.Carga(&e, camara, "DATA\\FONDOS\\DEMO.H2O", "DATA\\FONDOS\\DEMO.FDE"), 0) << camara;
        ASSERT_EQ(e.camaras.PreparaVistas(), 0) << camara;
        ASSERT_GE(e.camaras.GetNumVistas(), 2) << camara;
        EXPECT_TRUE(e.agua.IsCargada());
        EXPECT_TRUE(e.bloques.IsListo());
        for (int32_t v = 0; v < e.camaras.GetNumVistas(); ++v) {
            ASSERT_EQ(e.camaras.PrecargaVista(v, true), 0) << camara << " view " << v;
            EXPECT_TRUE(e.camaras.GetVista(v)->mascarasCargadas) << camara << " view " << v;
            EXPECT_GT(e.GetVista(v)->numGrupos, 0) << camara << " view " << v;
            EXPECT_GT(e.agua.GetNumSuperficies(v), 0) << camara << " view " << v;
        }
        // Every variant switches in every view that takes them.
        for (int32_t i = 0; i < e.datos.GetNumEntradas(); ++i) EXPECT_TRUE(e.datos.ActivaEntrada(i)) << camara;
        for (int32_t v = 0; v < e.camaras.GetNumVistas(); ++v) {
            if (e.GetVista(v)->especial) continue;
            EXPECT_TRUE(e.datos.AplicaVista(v)) << camara << " view " << v;
        }
    }
    instalado.Restaura();
}

TEST(VistasCamara, NombresFueraDeLosDatosSeRechazan)
{
    VistasEscenario e;
    for (const char* nombre : {"..\\X.CAM", "/etc/passwd", "C:\\X.CAM", ""})
        EXPECT_EQ(e.camaras.Carga(&e, nombre, nullptr, nullptr), 1) << nombre;
    EXPECT_EQ(e.agua.Carga("DATA\\..\\..\\X.H2O"), 1);
}

}  // namespace
