// The demo's jeep, tank, patrol boat and walrus, bound to their pose controllers by node name,
// posed by them and drawn as sprites: each picture must match its stored reference. Checks that
// hold whatever a reference says (the pose changes the picture, the tank's belts scroll with the
// track run and stand still without offsets) keep a wrong reference from blessing a broken render.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the references; look at them before committing.
#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "EngineGrafico/Animacion/GEControlTanque.h"
#include "EngineGrafico/Animacion/GEControlTorreta.h"
#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "EngineGrafico/Animacion/GEFabricaControles.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"
#include "comun/ImagenReferencia.h"
#include "formatos/ModelosVehiculos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kAncho = 200, kAlto = 150;

struct Vehiculo {
    prueba::ModeloCargado modelo;
    std::unique_ptr<GEControlModelo> control;
    int32_t faltan = -1;

    Vehiculo(const demo::ModeloLDMB& m, const char* palabra) : modelo(m, 1040, "QUIETO", 0.0f)
    {
        if (modelo.error != 0) return;
        control = CreaControlMotor(palabra, nullptr);
        if (control) faltan = control->EnlazaNodos(*modelo.malla->GetModelo());
    }

    // The picture of the model under the test camera, with or without its controller; empty when
    // nothing came out.
    std::vector<uint16_t> Foto(bool conControl)
    {
        GEParametrosMalla params = modelo.jugador.GetPose();
        params.escala = 7.0f;
        params.pieza = 0;
        params.piezaSombra = -1;
        prueba::RenderMalla r;
        if (r.Dibuja(*modelo.malla, params, prueba::VistaPrueba(), true, false, conControl ? control.get() : nullptr) !=
            0)
            return {};
        return prueba::Fotografia(r.imagen, kAncho, kAlto, kAncho / 2, kAlto * 3 / 5);
    }
};

int32_t Distintos(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int32_t n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
    return n;
}

class VehiculosRender : public prueba::ConDestinoMalla {
protected:
    // The parked picture, the posed one against its reference, and how many pixels the pose moved.
    int32_t CompruebaPose(Vehiculo& v, const char* referencia)
    {
        const std::vector<uint16_t> quieto = v.Foto(false);
        const std::vector<uint16_t> posado = v.Foto(true);
        EXPECT_EQ(posado.size(), size_t(kAncho * kAlto)) << referencia;
        if (posado.size() != size_t(kAncho * kAlto) || quieto.size() != posado.size()) return 0;
        EXPECT_TRUE(referencia::Compara(posado.data(), kAncho, kAlto, "EngineGrafico/Objetos3D", referencia));
        return Distintos(quieto, posado);
    }
};

TEST_F(VehiculosRender, ElJeepGiraLasRuedasDelanterasYCabecea)
{
    Vehiculo jeep(demo::ModeloVehiculo(), "WILLIS");
    ASSERT_EQ(jeep.faltan, 0);
    auto* c = dynamic_cast<GEControlWillis*>(jeep.control.get());
    ASSERT_NE(c, nullptr);
    c->direccion = 0.5f;
    c->cabeceo = 0.12f;
    c->alabeo = 0.1f;
    c->alturaCarroceria = 3.6f;
    for (auto& r : c->ruedas) {
        r.giroRueda = 0.7f;
        r.alturaRueda = -2.0f;  // the wheels hang 2 units under the body
    }
    EXPECT_GT(CompruebaPose(jeep, "jeep_posado.bmp"), 100);
}

TEST_F(VehiculosRender, ElTanqueGiraLaTorretaYMueveLasOrugas)
{
    Vehiculo tanque(demo::ModeloTanque(), "PANZER3");
    ASSERT_EQ(tanque.faltan, 0);
    auto* c = dynamic_cast<GEControlTanque*>(tanque.control.get());
    ASSERT_NE(c, nullptr);
    c->materialOrugaIzq = demo::MATERIAL_ORUGA_IZQ;
    c->materialOrugaDer = demo::MATERIAL_ORUGA_DER;
    c->giroTorreta = 0.8f;
    c->elevacionCanon = -0.2f;
    c->aperturaTrampilla = 0.5f;
    c->alturaCarroceria = 2.3f;
    c->distanciaIzq = 3.0f;
    c->distanciaDer = 1.0f;
    EXPECT_GT(CompruebaPose(tanque, "tanque_posado.bmp"), 200);

    // Driven ticks with the drive wheels left out: only the belts change, and a run that moves
    // them by one period of their bands (4 texel rows; a texture coordinate of 1 spans 31 of the
    // 32 rows) brings them back where they were.
    c->tractoraIzq1 = c->tractoraIzq2 = c->tractoraDer1 = c->tractoraDer2 = -1;
    c->distanciaIzq = c->distanciaDer = 0.0f;
    const std::vector<uint16_t> inicio = tanque.Foto(true);
    ASSERT_FALSE(inicio.empty());
    c->distanciaIzq = c->distanciaDer = 1.5f;
    const std::vector<uint16_t> avanzado = tanque.Foto(true);
    EXPECT_GT(Distintos(inicio, avanzado), 20);
    c->distanciaIzq = c->distanciaDer = 4.0f / (GEControlTanque::kDesplazamientoOrugaPorUnidad * 31.0f);
    EXPECT_LT(Distintos(inicio, tanque.Foto(true)), Distintos(inicio, avanzado) / 4);
    // Only the left track run: fewer pixels change than with both.
    c->distanciaDer = 0.0f;
    c->distanciaIzq = 1.5f;
    const int32_t soloIzq = Distintos(inicio, tanque.Foto(true));
    EXPECT_GT(soloIzq, 0);
    EXPECT_LT(soloIzq, Distintos(inicio, avanzado));

    // The same run on a tank that draws no offsets leaves the belts alone.
    auto t18 = CreaControlMotor("T18", tanque.modelo.malla->GetModelo());
    ASSERT_NE(t18, nullptr);
    auto* sin = dynamic_cast<GEControlTanque*>(t18.get());
    sin->materialOrugaIzq = demo::MATERIAL_ORUGA_IZQ;
    sin->materialOrugaDer = demo::MATERIAL_ORUGA_DER;
    sin->tractoraIzq1 = sin->tractoraIzq2 = sin->tractoraDer1 = sin->tractoraDer2 = -1;
    tanque.control = std::move(t18);
    const std::vector<uint16_t> quietas = tanque.Foto(true);
    sin->distanciaIzq = sin->distanciaDer = 1.5f;
    EXPECT_EQ(Distintos(quietas, tanque.Foto(true)), 0);
}

TEST_F(VehiculosRender, LaPatrulleraEscoraYGiraLaTorreta)
{
    Vehiculo barco(demo::ModeloPatrullera(), "PATRULLERA");
    ASSERT_EQ(barco.faltan, 0);
    auto* c = dynamic_cast<GEControlTorreta*>(barco.control.get());
    ASSERT_NE(c, nullptr);
    c->giroTorreta = 1.2f;
    c->alabeo = 0.18f;
    c->cabeceo = 0.05f;
    c->altura = 0.4f;
    EXPECT_GT(CompruebaPose(barco, "patrullera_posada.bmp"), 100);
}

TEST_F(VehiculosRender, LaMorsaCurvaElCuerpoYLaCola)
{
    Vehiculo morsa(demo::ModeloMorsa(), "MORSA");
    ASSERT_EQ(morsa.faltan, 0);
    auto* c = dynamic_cast<GEControlAnimalCola*>(morsa.control.get());
    ASSERT_NE(c, nullptr);
    const float angulos[GEControlAnimalCola::kNumNodos] = {0.1f, 0.2f, 0.35f, 0.3f, 0.3f, 0.35f, 0.4f};
    for (int32_t i = 0; i < GEControlAnimalCola::kNumNodos; ++i) c->angulos[i] = angulos[i];
    EXPECT_GT(CompruebaPose(morsa, "morsa_posada.bmp"), 100);
}

// The demo data set holds the same models, and each binds every node its controller looks up.
TEST(VehiculosDemo, LosModelosDelJuegoDeDemoEnlazanSusNodos)
{
    const struct {
        const char* fichero;
        const char* palabra;
    } kModelos[] = {
        {"WILLIS.ABI", "WILLIS"}, {"PANZER3.ABI", "PANZER3"}, {"PATRULLERA.ABI", "PATRULLERA"}, {"MORSA.ABI", "MORSA"}};
    for (const auto& m : kModelos) {
        std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/ANIMS/ABI/" + m.fichero, std::ios::binary);
        ASSERT_TRUE(f) << m.fichero;
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        GEDatosAnimacion3d datos;
        ASSERT_EQ(prueba::CargaBytes(datos, bytes), 0) << m.fichero;
        auto control = CreaControlMotor(m.palabra, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->EnlazaNodos(*datos.GetMalla()->GetModelo()), 0) << m.fichero;
    }
}

}  // namespace
