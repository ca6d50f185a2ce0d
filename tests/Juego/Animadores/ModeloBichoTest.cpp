// The creature model instance: made from a representation, its settings handed to the player
// and put back on a fresh one after a load, its shadow, its remap table, its secondary pose.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEControlSoldado.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "formatos/EscritorLDMB.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class RepresentacionPrueba : public InterfazRepresentacion {
public:
    const char* GetFicheroModelo() const override { return fichero.c_str(); }
    const char* GetPalabraControl() const override { return palabra.c_str(); }
    int32_t BuscaNodo(const char*) const override { return -1; }
    int32_t BuscaHueso(const char* nombre) const override { return std::string(nombre) == "SOMBRA" ? huesoSombra : -1; }
    int32_t GetMaterialOrugaIzq() const override { return -1; }
    int32_t GetMaterialOrugaDer() const override { return -1; }
    GEDatosAnimacion3d* GetDatosModelo() const override { return datos; }
    bool GetSecuenciasDefinicion(int32_t indice, SecuenciasDefinicion& s) const override
    {
        auto it = definiciones.find(indice);
        if (it == definiciones.end()) return false;
        s = it->second;
        return true;
    }

    std::string fichero = "soldado.abi";
    std::string palabra = "SOLDADO";
    int32_t huesoSombra = -1;
    GEDatosAnimacion3d* datos = nullptr;
    std::map<int32_t, SecuenciasDefinicion> definiciones;
};

class DefinicionPrueba : public InterfazDefinicionPose {
public:
    bool GetFramesRepresentativos(int32_t& a, int32_t& b) const override
    {
        a = primero;
        b = ultimo;
        return primero >= 0;
    }
    bool GetCambiosPartes(int32_t frame, uint32_t activar[2], uint32_t quitar[2]) const override
    {
        auto it = cambios.find(frame);
        if (it == cambios.end()) return false;
        activar[0] = it->second[0];
        activar[1] = it->second[1];
        quitar[0] = it->second[2];
        quitar[1] = it->second[3];
        return true;
    }
    int32_t primero = -1, ultimo = -1;
    std::map<int32_t, std::array<uint32_t, 4>> cambios;
};

class ModeloBichoPrueba : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        prueba::ConFicheros::SetUp();
        Escribe("DATA\\ANIMS\\ABI\\SOLDADO.ABI", demo::EscribeLDMB(demo::ModeloFigura(), 1060));
        ASSERT_EQ(dir.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\"), 0);
        rep.datos = dir.CargaDatos("SOLDADO.ABI", false);
        ASSERT_NE(rep.datos, nullptr);
    }
    std::unique_ptr<ModeloBicho> Crea(bool conSombra = true)
    {
        return std::unique_ptr<ModeloBicho>(CreaModelo(&rep, conSombra, &dir));
    }
    std::vector<uint8_t> Graba(ModeloBicho* m)
    {
        FlujoEscrituraMemoria f(256, 256);
        EXPECT_EQ(GrabaCargaModelo(GRABA, &f, &rep, m, &dir), 0);
        uint32_t n = 0;
        const uint8_t* d = f.GetDatos(n);
        return std::vector<uint8_t>(d, d + n);
    }
    int32_t Carga(const std::vector<uint8_t>& bytes, ModeloBicho*& m, uint32_t n = UINT32_MAX)
    {
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), std::min<uint32_t>(n, uint32_t(bytes.size())));
        return GrabaCargaModelo(CARGA, &f, &rep, m, &dir);
    }

    GEDirectorioAnims dir;
    RepresentacionPrueba rep;
};

}  // namespace

TEST_F(ModeloBichoPrueba, MadeFromTheRepresentation)
{
    auto m = Crea();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsCargado());
    EXPECT_STREQ(m->GetNombre(), "SOLDADO.ABI");
    ASSERT_NE(m->GetAnimacion3d(), nullptr);
    EXPECT_TRUE(m->GetAnimacion3d()->IsVinculado());
    ASSERT_NE(m->GetControlModelo(), nullptr);
    EXPECT_TRUE(m->GetControlModelo()->IsInicializado());

    rep.palabra = "ninguno";
    EXPECT_EQ(Crea()->GetControlModelo(), nullptr);
    rep.palabra = "CABALLO_ALADO";
    EXPECT_EQ(Crea()->GetControlModelo(), nullptr) << "an unknown keyword gives no controller";
    // A sprite library is no model.
    rep.fichero = "figura.grl";
    EXPECT_EQ(Crea(), nullptr);
}

TEST_F(ModeloBichoPrueba, GeometryAndShadow)
{
    auto m = Crea();
    GEParametrosMalla& p = m->GetAnimacion3d()->GetPose();
    m->SetGeometria(-1, -1);
    EXPECT_EQ(m->GetCambios(), 0u);
    m->SetGeometria(2, -1);
    EXPECT_EQ(p.pieza, 2);
    EXPECT_EQ(p.piezaSombra, 2);
    EXPECT_EQ(m->GetCambios(), ModeloBicho::kGeometria);
    m->SetGeometria(5, 3);
    EXPECT_EQ(m->GetGeometria(), 3) << "the forced geometry wins";

    // The current geometry changes nothing: the player is not even told.
    auto otro = Crea();
    otro->SetEscala(2.0f);
    otro->SetGeometria(4, -1);
    otro->GetAnimacion3d()->GetPose().pieza = 99;
    otro->SetGeometria(4, -1);
    EXPECT_EQ(otro->GetAnimacion3d()->GetPose().pieza, 99);
    EXPECT_EQ(otro->GetCambios(), ModeloBicho::kEscala | ModeloBicho::kGeometria);

    // A clipping quad takes the shadow away at the next geometry change.
    const float cuad[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    m->SetCuadCorte(cuad);
    EXPECT_EQ(p.piezaSombra, -1);
    EXPECT_EQ(p.tieneCaja, 1);
    EXPECT_EQ(p.cajaRecorte[3][2], 12.0f);

    // With simplified shadows the part "SOMBRA" is the shadow, when the model has one.
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .DATOS_POR_NOMBRE ( ( USAR_SOMBRAS_SIMPLIFICADAS INT 1 ) ) ]", nullptr), 0);
    ParGlobal parametros;
    parametros.LeeDe(*f.GetRaiz());
    ParGlobal* anterior = g_ParGlobal;
    g_ParGlobal = &parametros;
    auto sinSombra = Crea();
    sinSombra->CambiaGeometria(1);
    EXPECT_EQ(sinSombra->GetGeometriaSombra(), 1);
    rep.huesoSombra = 6;
    auto conParte = Crea();
    conParte->CambiaGeometria(1);
    EXPECT_EQ(conParte->GetGeometriaSombra(), 6);
    EXPECT_EQ(conParte->GetAnimacion3d()->GetPose().piezaSombra, 6);
    auto sinPropia = Crea(false);
    sinPropia->CambiaGeometria(1);
    EXPECT_EQ(sinPropia->GetAnimacion3d()->GetPose().piezaSombra, -1) << "a model that casts no shadow";
    g_ParGlobal = anterior;
}

TEST_F(ModeloBichoPrueba, PartMasksAndRemapTable)
{
    auto m = Crea();
    GEParametrosMalla& p = m->GetAnimacion3d()->GetPose();
    m->SetMascaraPartes(0xF0, 0x1);
    m->OcultaParte(4);
    m->OcultaParte(32);
    m->FuerzaParte(0);
    m->OcultaParte(64);
    EXPECT_EQ(p.mascara[0], 0xF0u) << "forcing masks wait to be applied";
    m->AplicaOcultas();
    m->AplicaForzadas();
    EXPECT_EQ(p.mascara[0], 0xE1u);
    EXPECT_EQ(p.mascara[1], 0x0u);
    m->NoOcultaParte(4);
    const uint32_t mas[2] = {0x2, 0x80000000u};
    m->AnadeMascaraPartes(mas);
    EXPECT_EQ(p.mascara[1], 0x80000000u);
    EXPECT_EQ(m->GetCambios(), ModeloBicho::kMascara);

    const int32_t pares[] = {1, 3, -1, 0, 2, -1, 7, 1, 0, 2};
    m->SetTablaGeometria(4, 5, pares);
    EXPECT_EQ(m->GetTablaGeometria(), (std::vector<int32_t>{2, 3, 2, 3}));
    ASSERT_NE(p.sustitucion, nullptr);
    EXPECT_EQ(p.sustitucion[1], 3);
    EXPECT_EQ(p.sustitucion[100], 100) << "slots past the table keep their material";
    m->SetTablaGeometria(4, 0, nullptr);
    EXPECT_TRUE(m->GetTablaGeometria().empty());
    EXPECT_EQ(p.sustitucion, nullptr);
}

// Every setting and the player's position come back on a fresh player after a save and load,
// with the pose controller made anew from its keyword.
TEST_F(ModeloBichoPrueba, RestoresItsSettingsAfterALoad)
{
    auto m = Crea();
    Escenario escenario;
    escenario.colorSombra[0] = 10;
    escenario.colorSombraAlternativo[1] = 20;
    escenario.anguloSombra = 90.0f;
    escenario.elongSombra = 0.75f;
    m->SetIluminacionEscenario(&escenario, true);
    m->SetGeometria(2, -1);
    m->SetValorAlias(9);
    m->SetEscala(1.5f);
    m->SetMascaraPartes(0x12345678u, 0x9u);
    m->SetValores(3.0f, -4.0f);
    const float centro[3] = {1.0f, 2.0f, 3.0f};
    m->SetValoresC(centro, 40);
    const int32_t pares[] = {0, 5};
    m->SetTablaGeometria(3, 1, pares);
    m->GetControlModelo()->GiraCabeza(true, 0x20000000);
    ASSERT_EQ(m->GetAnimacion3d()->SetAnimacion(1, 6.0f, false), 0);

    const std::vector<uint8_t> bytes = Graba(m.get());
    ModeloBicho* leido = nullptr;
    ASSERT_EQ(Carga(bytes, leido), 0);
    std::unique_ptr<ModeloBicho> copia(leido);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetCambios(), m->GetCambios());
    EXPECT_STREQ(copia->GetNombre(), "SOLDADO.ABI");
    ASSERT_NE(copia->GetAnimacion3d(), nullptr);
    EXPECT_NE(copia->GetAnimacion3d(), m->GetAnimacion3d());
    const GEParametrosMalla &a = m->GetAnimacion3d()->GetPose(), &b = copia->GetAnimacion3d()->GetPose();
    EXPECT_EQ(b.pieza, 2);
    EXPECT_EQ(b.piezaSombra, a.piezaSombra);
    EXPECT_EQ(b.umbralBase, 9);
    EXPECT_EQ(b.escala, 1.5f);
    EXPECT_EQ(b.mascara[0], 0x12345678u);
    EXPECT_EQ(b.mascara[1], 0x9u);
    EXPECT_EQ(b.anguloSombra, 0x40000000);
    EXPECT_EQ(b.pendienteSombra, 0.75f);
    EXPECT_EQ(b.verde, 20);
    EXPECT_EQ(b.rojo, 0);
    EXPECT_EQ(b.alturaSombra, 3.0f);
    EXPECT_EQ(b.sueloSombra, -4.0f);
    EXPECT_EQ(b.tieneEsfera, 1);
    EXPECT_EQ(b.centroEsfera[2], 3.0f);
    EXPECT_EQ(b.radioEsfera, 40);
    EXPECT_EQ(b.tieneCaja, 0);
    ASSERT_NE(b.sustitucion, nullptr);
    EXPECT_EQ(b.sustitucion[0], 5);
    const GECursorAnimacion& cursor = copia->GetAnimacion3d()->GetCursorA();
    EXPECT_EQ(cursor.GetIndice(), 1);
    EXPECT_EQ(cursor.tiempo, 6.0f);
    EXPECT_FALSE(cursor.IsAdelante());
    auto* soldado = dynamic_cast<ControlModeloSoldado*>(copia->GetControlModelo());
    ASSERT_NE(soldado, nullptr);
    EXPECT_EQ(soldado->GetAnguloCabeza(), 0x20000000);
    EXPECT_TRUE(soldado->GetControlSoldado()->mascara & (1u << 5));
    EXPECT_EQ(Graba(copia.get()), bytes) << "the copy saves the same bytes";

    // An instance saved without a controller reads back without one.
    rep.palabra = "NINGUNO";
    auto sin = Crea();
    ModeloBicho* otro = nullptr;
    ASSERT_EQ(Carga(Graba(sin.get()), otro), 0);
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(otro->GetControlModelo(), nullptr);
    delete otro;
}

TEST_F(ModeloBichoPrueba, DamagedSavesFailCleanly)
{
    auto m = Crea();
    const int32_t pares[] = {0, 1};
    m->SetTablaGeometria(2, 1, pares);
    const std::vector<uint8_t> bytes = Graba(m.get());
    for (uint32_t n = 1; n < bytes.size(); ++n) {
        ModeloBicho* leido = nullptr;
        EXPECT_EQ(Carga(bytes, leido, n), 1) << n;
        EXPECT_EQ(leido, nullptr) << n;
    }
    // Nothing saved: nothing read back.
    ModeloBicho* ninguno = nullptr;
    EXPECT_EQ(Carga({0}, ninguno), 0);
    EXPECT_EQ(ninguno, nullptr);

    // A table count or a name length beyond the bytes present is refused before it allocates.
    // The count lies after the presence byte, two flags, the change set, a flag and 128 bytes.
    const size_t cuenta = 1 + 2 + 4 + 1 + 128;
    std::vector<uint8_t> enorme = bytes;
    enorme[cuenta + 3] = 0x7F;
    ModeloBicho* leido = nullptr;
    EXPECT_EQ(Carga(enorme, leido), 1);
    EXPECT_EQ(leido, nullptr);
    std::vector<uint8_t> nombreLargo = bytes;
    const size_t longitud = cuenta + 4 + 4 + 2 * 4 + 4;
    ASSERT_EQ(nombreLargo[longitud], 12) << "SOLDADO.ABI and its terminator";
    nombreLargo[longitud + 2] = 1;
    EXPECT_EQ(Carga(nombreLargo, leido), 1);
    EXPECT_EQ(leido, nullptr);
}

TEST_F(ModeloBichoPrueba, ConfiguresLoopsAndChains)
{
    rep.definiciones[3] = {true, 2, -1};
    rep.definiciones[7] = {false, 0, 1};
    rep.definiciones[9] = {true, 40, 50};  // out of range: ignored by the data
    auto m = Crea();
    EXPECT_TRUE(rep.datos->GetAnimacion(2)->flags & GERegistroAnimacion::kBucle);
    EXPECT_FALSE(rep.datos->GetAnimacion(0)->flags & GERegistroAnimacion::kBucle);
    EXPECT_EQ(rep.datos->GetAnimacion(0)->siguiente, 1);
}

TEST_F(ModeloBichoPrueba, SecondaryPose)
{
    auto m = Crea();
    m->SetGeometria(2, -1);
    DefinicionPrueba def;
    const uint32_t base[2] = {0x0F, 0x0};
    m->IniciaPoseSecundaria(rep.datos, &def, nullptr, base, 1);
    EXPECT_FALSE(m->IsSecundariaActiva()) << "no representative frames";

    def.primero = 3;
    def.ultimo = 9;
    def.cambios[0] = {0x30, 0x1, 0x1, 0x0};
    def.cambios[2] = {0x0, 0x0, 0x10, 0x1};
    def.cambios[3] = {0x100, 0x0, 0x0, 0x0};  // at the first frame: not applied
    // The running definition starts a secondary pose only ahead of the player.
    ASSERT_EQ(m->GetAnimacion3d()->SetAnimacion(1, 5.0f, true), 0);
    m->IniciaPoseSecundaria(rep.datos, &def, &def, base, 1);
    EXPECT_FALSE(m->IsSecundariaActiva());

    m->IniciaPoseSecundaria(rep.datos, &def, nullptr, base, 1);
    ASSERT_TRUE(m->IsSecundariaActiva());
    EXPECT_EQ(m->GetCuentaSecundaria(), 6);
    EXPECT_EQ(m->GetMascaraSecundaria()[0], 0x2Eu);
    EXPECT_EQ(m->GetMascaraSecundaria()[1], 0x0u);
    GEAnimacion3d* s = m->GetAnimacionSecundaria();
    EXPECT_EQ(s->GetCursorA().GetIndice(), 1);
    EXPECT_EQ(s->GetCursorA().tiempo, 3.0f);
    EXPECT_EQ(s->GetPose().pieza, 2);

    // It comes back after a load.
    ModeloBicho* leido = nullptr;
    ASSERT_EQ(Carga(Graba(m.get()), leido), 0);
    std::unique_ptr<ModeloBicho> copia(leido);
    ASSERT_NE(copia->GetAnimacionSecundaria(), nullptr);
    EXPECT_EQ(copia->GetAnimacionSecundaria()->GetPose().mascara[0], 0x2Eu);
    EXPECT_EQ(copia->GetAnimacionSecundaria()->GetCursorA().tiempo, 3.0f);
    EXPECT_EQ(copia->GetCuentaSecundaria(), 6);
}

namespace {

// An 8-bit bottom-up BMP whose pixel (x, y) is x + y and whose colour i is (i, 255 - i, 7).
std::vector<uint8_t> Bmp8(int32_t ancho, int32_t alto)
{
    const uint32_t fila = uint32_t(ancho + 3) & ~3u, datos = 14 + 40 + 1024;
    std::vector<uint8_t> b(datos + fila * uint32_t(alto), 0);
    auto u32 = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[o + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, uint32_t(b.size()));
    u32(10, datos);
    u32(14, 40);
    u32(18, uint32_t(ancho));
    u32(22, uint32_t(alto));
    b[26] = 1;
    b[28] = 8;
    u32(46, 256);
    for (int i = 0; i < 256; ++i) {
        b[54 + size_t(i) * 4] = 7;  // blue, green, red
        b[54 + size_t(i) * 4 + 1] = uint8_t(255 - i);
        b[54 + size_t(i) * 4 + 2] = uint8_t(i);
    }
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) b[datos + uint32_t(alto - 1 - y) * fila + uint32_t(x)] = uint8_t(x + y);
    return b;
}

}  // namespace

// A developer's picture named after a material replaces its texels and palette; one of another
// size gets texels of its own.
TEST_F(ModeloBichoPrueba, TestTexturesReplaceMaterials)
{
    auto m = Crea();
    GEMalla* malla = m->GetAnimacion3d()->GetModelo().malla;
    ASSERT_NE(malla, nullptr);
    ASSERT_FALSE(malla->GetRemap().empty());
    GETextura* t = malla->GetMateriales()->GetMaterial(malla->GetRemap()[0]);
    ASSERT_NE(t, nullptr);
    ASSERT_STREQ(t->nombre, "SOLDADO");
    m->CargaTexturasPrueba();
    EXPECT_NE(t->texels[5], 5) << "no picture: nothing changes";

    Escribe("Data\\Temporales\\TexturaPruebas\\SOLDADO", Bmp8(32, 8));
    m->CargaTexturasPrueba();
    EXPECT_EQ(t->ancho, 32);
    EXPECT_EQ(t->alto, 8);
    EXPECT_EQ(t->texels[GETextura::kPaso * 3 + 20], 23);
    EXPECT_EQ(t->paleta->GetRGB()[3 * 9], 9);
    EXPECT_EQ(t->paleta->GetRGB()[3 * 9 + 1], 246);
}
