// Breakable wall lines: where a blast makes a breach (within reach, in the line's height, up to
// 15 past an end), how the breach is fitted inside the line and kept apart from the others, and
// the save of breaches and lines.
#include "Juego/Armas/LineasParedesRompibles.h"

#include <string>
#include <vector>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Armas/Explosion.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

class ParedesRompibles : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        PonEscena(0);
        NombraEscena("ALMACEN");
    }
    void Lee(LineasParedesRompibles& paredes, const std::string& lineas)
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        ASSERT_EQ(fichero->LeeTexto(("[ .L ( " + lineas + " ) ]").c_str(), nullptr), 0);
        ASSERT_EQ(paredes.Lee(fichero->GetRaiz()->GetHijo("L")), 0);
    }
    ParteExplosion Blast(float x, float y, float z = 0.0f)
    {
        ParteExplosion p;
        p.tipo = EXPLOSION_GRANADA;
        p.x = x;
        p.y = y;
        p.z = z;
        p.radio = 20.0f;
        p.semialtura = 60.0f;
        p.poligono = Suelo(x, y);
        return p;
    }
    static std::vector<float> Xs(const LineasParedesRompibles& paredes)
    {
        std::vector<float> v;
        for (const auto& b : paredes.GetBoquetes()) v.push_back(b->posicion.x);
        return v;
    }
    std::unique_ptr<FicheroDatosTexto> fichero;
};

// A line 200 long from x 20 to 220 at y 80, and one 300 long across the floor.
const char* const kCorta = "[ .POS_INI ( 20 80 0 ) .POS_END ( 220 80 0 ) .ESCENARIO almacen .ASPECTO ParedRota_LN ]";
const char* const kLarga = "[ .POS_INI ( 0 80 0 ) .POS_END ( 300 80 0 ) .ESCENARIO ALMACEN .ALTURA 30 ]";

TEST_F(ParedesRompibles, WhereABlastBreaksALine)
{
    const struct {
        const char* caso;
        const char* linea;
        std::vector<Vector3D> blasts;
        std::vector<float> brechas;
    } casos[] = {
        {"10 past the end: pushed back to end at it", kCorta, {{230, 70, 0}}, {170}},
        {"20 past the end: nothing", kCorta, {{240, 70, 0}}, {}},
        {"10 before the start: pushed in", kCorta, {{10, 70, 0}}, {70}},
        {"in the middle", kLarga, {{100, 70, 0}}, {100}},
        {"twice at the same place", kLarga, {{100, 70, 0}, {100, 75, 0}}, {100}},
        {"50 along: too near", kLarga, {{100, 70, 0}, {150, 70, 0}}, {100}},
        {"100 along: another", kLarga, {{100, 70, 0}, {200, 70, 0}}, {100, 200}},
        {"beyond the radius from the line", kLarga, {{100, 50, 0}}, {}},
        {"at the top of the line", kLarga, {{100, 70, 30}}, {}},
        {"lower than the reach below the base", kLarga, {{100, 70, -60}}, {}},
        {"a line of an unknown scenario",
         "[ .POS_INI ( 0 80 0 ) .POS_END ( 300 80 0 ) .ESCENARIO OTRO ]",
         {{100, 70, 0}},
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LineasParedesRompibles paredes;
        Lee(paredes, c.linea);
        for (const Vector3D& b : c.blasts) paredes.AplicaExplosion(Blast(b.x, b.y, b.z));
        EXPECT_EQ(Xs(paredes), c.brechas);
    }
}

TEST_F(ParedesRompibles, ABreachStandsOnTheLineFacingIt)
{
    LineasParedesRompibles paredes;
    Lee(paredes, kLarga);
    ASSERT_EQ(paredes.GetLineas().size(), 1u);
    EXPECT_EQ(paredes.GetLineas()[0].altura, 30.0f);
    EXPECT_EQ(paredes.GetLineas()[0].escenario, 0);
    paredes.AplicaExplosion(Blast(100, 70));
    ASSERT_EQ(paredes.GetBoquetes().size(), 1u);
    const BoquetePared& b = *paredes.GetBoquetes()[0];
    EXPECT_EQ(b.posicion, (Vector3D{100, 80, 0}));
    EXPECT_EQ(b.angulo, 0x80000000u) << "turned back along the line";
    EXPECT_EQ(b.poligono, Suelo(100, 80));
    EXPECT_EQ(b.animador, nullptr) << "a scenario that shows nothing makes no graphic";
}

TEST_F(ParedesRompibles, BreachesAndLinesTravelInASave)
{
    LineasParedesRompibles paredes;
    Lee(paredes, std::string(kLarga) + " " + kCorta);
    paredes.AplicaExplosion(Blast(100, 70));
    paredes.AplicaExplosion(Blast(230, 70));
    auto graba = [](LineasParedesRompibles& p) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.GrabaCarga(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(paredes);
    LineasParedesRompibles leidas;
    auto carga = [&](const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidas.GrabaCarga(d, f); }, b);
    };
    ASSERT_EQ(carga(bytes), 0);
    EXPECT_EQ(Xs(leidas), Xs(paredes));
    EXPECT_EQ(leidas.GetLineas().size(), 2u);
    EXPECT_EQ(graba(leidas), bytes);
    leidas.AplicaExplosion(Blast(100, 70));
    EXPECT_EQ(leidas.GetBoquetes().size(), 2u) << "the loaded breach keeps a second one away";
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_EQ(carga(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(leidas.IsCargado());
        EXPECT_TRUE(leidas.GetBoquetes().empty() && leidas.GetLineas().empty());
    }
    std::vector<uint8_t> malo = bytes;
    malo[4] = 0x7F;  // the breach count's top byte
    EXPECT_EQ(carga(malo), 1);
    LineasParedesRompibles sinLeer;
    EXPECT_EQ(graba(sinLeer), std::vector<uint8_t>{0});
}

}  // namespace
