#include "base/ExploradorPoligonos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/PruebaMovimiento.h"

namespace {

// A small scene of its own: polygons with neighbours, a visit stamp per polygon and one for
// the scene.
struct PoligonoFalso {
    int id;
    int32_t marca = 0;
    std::vector<PoligonoFalso*> vecinos;
};

PoligonoMapa* Mapa(PoligonoFalso* p) { return reinterpret_cast<PoligonoMapa*>(p); }
PoligonoFalso* Falso(const PoligonoMapa* p) { return reinterpret_cast<PoligonoFalso*>(const_cast<PoligonoMapa*>(p)); }

struct EscenaFalsa : InterfazGeometriaEscenario {
    int32_t marca = 0;
    int incrementos = 0;
    GeometriaEscenario* GetGeometria(const PoligonoMapa*) override
    {
        return reinterpret_cast<GeometriaEscenario*>(this);
    }
    void IncrementaMarcaVisitaPoligonos(GeometriaEscenario*) override
    {
        ++marca;
        ++incrementos;
    }
    int32_t GetMarcaVisita(const GeometriaEscenario*) override { return marca; }
    int32_t GetMarcaVisita(const PoligonoMapa* p) override { return Falso(p)->marca; }
    void SetMarcaVisita(PoligonoMapa* p, int32_t m) override { Falso(p)->marca = m; }
    int32_t GetNumAristas(const PoligonoMapa* p) override { return static_cast<int32_t>(Falso(p)->vecinos.size()); }
    PoligonoMapa* GetVecino(const PoligonoMapa* p, int32_t i) override { return Mapa(Falso(p)->vecinos[i]); }
};

class ExploradorPoligonosTest : public ::testing::Test {
protected:
    // 0 - 1 - 2 - 3 in a row, 1 also touches 4; edge 3 has an open side (null neighbour).
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) p[i].id = i;
        Une(0, 1);
        Une(1, 2);
        Une(2, 3);
        Une(1, 4);
        p[3].vecinos.push_back(nullptr);
        g_InterfazGeometriaEscenario = &escena;
    }
    void TearDown() override { g_InterfazGeometriaEscenario = nullptr; }
    void Une(int a, int b)
    {
        p[a].vecinos.push_back(&p[b]);
        p[b].vecinos.push_back(&p[a]);
    }
    std::vector<int> Anillo(ExploradorPoligonos& e)
    {
        std::vector<int> ids;
        for (int32_t i = 0; PoligonoMapa* m = e.GetPoligono(i); ++i) ids.push_back(Falso(m)->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    PoligonoFalso p[5];
    EscenaFalsa escena;
};

TEST_F(ExploradorPoligonosTest, RecorreAnilloPorAnillo)
{
    ExploradorPoligonos e;
    e.Inicia(Mapa(&p[0]));
    ASSERT_TRUE(e.IsActivo());
    EXPECT_EQ(Anillo(e), (std::vector<int>{0}));
    EXPECT_TRUE(e.Expande());
    EXPECT_EQ(Anillo(e), (std::vector<int>{1}));
    EXPECT_TRUE(e.Expande());
    EXPECT_EQ(Anillo(e), (std::vector<int>{2, 4}));  // 0 is not reached again
    EXPECT_TRUE(e.Expande());
    EXPECT_EQ(Anillo(e), (std::vector<int>{3}));
    EXPECT_FALSE(e.Expande());
    EXPECT_FALSE(e.IsActivo());
    EXPECT_EQ(e.GetPoligono(0), nullptr);
    EXPECT_EQ(e.GetPoligono(-1), nullptr);
}

TEST_F(ExploradorPoligonosTest, TerminarDejaLasMarcasViejasYSePuedeReempezar)
{
    ExploradorPoligonos e;
    e.Inicia(Mapa(&p[2]));
    e.Expande();
    e.Termina();
    EXPECT_FALSE(e.IsActivo());
    EXPECT_EQ(escena.incrementos, 2);
    for (const PoligonoFalso& q : p) EXPECT_LT(q.marca, escena.marca);
    e.Inicia(Mapa(&p[2]));  // a second walk reaches everything again
    EXPECT_TRUE(e.Expande());
    EXPECT_EQ(Anillo(e), (std::vector<int>{1, 3}));
    e.Inicia(Mapa(&p[4]));  // restarting ends the walk in progress
    EXPECT_EQ(Anillo(e), (std::vector<int>{4}));
}

TEST_F(ExploradorPoligonosTest, SinInicioOSinEscenaQuedaInactivo)
{
    ExploradorPoligonos e;
    e.Inicia(nullptr);
    EXPECT_FALSE(e.IsActivo());
    EXPECT_FALSE(e.Expande());
    g_InterfazGeometriaEscenario = nullptr;
    e.Inicia(Mapa(&p[0]));
    EXPECT_FALSE(e.IsActivo());
}

struct MovimientoFalso : InterfazMovimiento {
    bool pasajero = false;
    int bajada = 0;
    int respuesta = 0;
    int reinicios = 0;
    PoligonoMapa* poligonoBajada = nullptr;
    PoligonoMapa* inicioRecibido = nullptr;
    Vector3D posicionRecibida;
    int32_t opciones = 0, mascara = 0;
    float limite = 0;

    bool IsPasajero(Bicho*) override { return pasajero; }
    int GetPosicionBajada(Bicho*, Vector3D& pos, PoligonoMapa*& pol) override
    {
        pos = {7, 8, 9};
        pol = poligonoBajada;
        return bajada;
    }
    void ReiniciaResultado(ResultadoRuta*) override { ++reinicios; }
    int CompruebaMovimiento(Bicho*, PoligonoMapa* pi, const Vector3D& inicio, const Vector3D&, PoligonoMapa*,
                            ResultadoRuta*, int32_t o, int32_t m, void*, int32_t, int32_t, float l) override
    {
        inicioRecibido = pi;
        posicionRecibida = inicio;
        opciones = o;
        mascara = m;
        limite = l;
        return respuesta;
    }
};

TEST(PruebaMovimiento, PreguntaAlPlanificadorDesdeDondeCorresponde)
{
    MovimientoFalso mov;
    g_InterfazMovimiento = &mov;
    int cosa[3];
    Bicho* bicho = reinterpret_cast<Bicho*>(&cosa[0]);
    PoligonoMapa* inicio = reinterpret_cast<PoligonoMapa*>(&cosa[1]);
    PoligonoMapa* bajada = reinterpret_cast<PoligonoMapa*>(&cosa[2]);
    ResultadoRuta* resultado = reinterpret_cast<ResultadoRuta*>(&cosa[0]);
    const Vector3D pos{1, 2, 3}, destino{4, 5, 6};

    EXPECT_EQ(PruebaMovimiento(bicho, &pos, inicio, &destino, inicio, resultado), 0);
    EXPECT_EQ(mov.inicioRecibido, inicio);
    EXPECT_EQ(mov.posicionRecibida, pos);
    EXPECT_EQ(mov.opciones, 12);
    EXPECT_EQ(mov.mascara, 1919);
    EXPECT_EQ(mov.limite, -1.0f);
    EXPECT_EQ(mov.reinicios, 1);

    mov.respuesta = 5;
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, inicio, &destino, inicio, resultado), 1);

    mov.respuesta = 0;
    mov.pasajero = true;
    mov.poligonoBajada = bajada;
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, nullptr, &destino, inicio, resultado), 0);
    EXPECT_EQ(mov.inicioRecibido, bajada);
    EXPECT_EQ(mov.posicionRecibida, (Vector3D{7, 8, 9}));
    mov.bajada = 1;
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, inicio, &destino, inicio, resultado), 1);

    mov.pasajero = false;
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, nullptr, &destino, inicio, resultado), 1);  // no start polygon
    EXPECT_EQ(PruebaMovimiento(nullptr, &pos, inicio, &destino, inicio, resultado), 1);
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, inicio, &destino, inicio, nullptr), 1);
    g_InterfazMovimiento = nullptr;
    EXPECT_EQ(PruebaMovimiento(bicho, &pos, inicio, &destino, inicio, resultado), 1);  // planner absent
}

}  // namespace
