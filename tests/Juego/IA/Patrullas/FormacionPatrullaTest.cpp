// The squad's geometry and the sharing of targets: the columns, the half circle round a point,
// the follow step's rows, points pulled back from the floor's edge, the catch-up speed, the cost
// of a target and the pursuit passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MundoPatrullaPrueba.h"
#include "comun/MovilidadTransitable.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/IA/Patrullas/EntePatrullaMando.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/MundoGrabaGancho.h"

namespace {

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

constexpr float kTolerancia = 0.01f;

class FormacionPatrullaTest : public prueba_patrulla::MundoPatrulla {
protected:
    // A sergeant at (x, y) heading along +x and `soldados` soldiers in `columnas` columns (the
    // rows made whole; the members beyond `soldados` leave the squad).
    EntePatrulla& Escuadra(int32_t columnas, int32_t soldados, float x = 100.0f, float y = 100.0f)
    {
        const int32_t filas = (soldados + columnas - 1) / columnas;
        EntePatrulla& p = Lee(".TOKEN P" + std::to_string(patrullas.size()) + " .XYZ ( " + std::to_string(x) + " " +
                              std::to_string(y) + " 0 ) .NCOLUMNAS " + std::to_string(columnas) +
                              " .NSOLDADOSCOLUMNA " + std::to_string(filas) + kRutas);
        p.numMiembros = 1 + soldados;
        return p;
    }
    PosMundo Punto(float x, float y) { return {x, y, 0.0f, escenas.Suelo(0)}; }
    Bicho& Personaje(float x, float y, int32_t escenario = 0)
    {
        otros.push_back(std::make_unique<Bicho>());
        Bicho& b = *otros.back();
        b.SetNombre(("OTRO" + std::to_string(otros.size())).c_str());
        b.SetEscenario(escenario);
        b.SetPosicion({x, y, 0.0f}, escenario == 0 ? escenas.Suelo(0) : nullptr, 0);
        return b;
    }
    static float Distancia(const PosMundo& a, float x, float y) { return std::hypot(a.x - x, a.y - y); }

    // Class moves on the test floor, for points made standable.
    prueba::MovilidadTransitable movilidad;
    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
    std::vector<std::unique_ptr<Bicho>> otros;
};

// ---- Columns and the half circle ----

TEST_F(FormacionPatrullaTest, ColumnsBehindTheSergeant)
{
    struct Plaza {
        int32_t miembro;
        float atras;
        float lado;
    };
    struct Caso {
        int32_t columnas;
        int32_t soldados;
        float grados;
        std::vector<Plaza> plazas;
    };
    const Caso casos[] = {
        {1, 3, 45.0f, {{1, 45, 0}, {2, 90, 0}, {3, 135, 0}}},
        {1, 3, 90.0f, {{1, 45, 0}, {2, 90, 0}, {3, 135, 0}}},
        {1, 3, 135.0f, {{1, 45, 0}, {2, 90, 0}, {3, 135, 0}}},
        // Column 0 holds one soldier more: members 1 and 4 at +32, 2 at 0, 3 at -32.
        {3, 4, 0.0f, {{1, 45, 32}, {4, 90, 32}, {2, 45, 0}, {3, 45, -32}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.columnas) + " columns at " + std::to_string(c.grados));
        EntePatrulla& p = Escuadra(c.columnas, c.soldados, 0.0f, 0.0f);
        Bicho* s = p.GetSargento();
        const uint32_t rumbo = uint32_t(int64_t(double(c.grados) * 4294967296.0 / 360.0));
        s->SetPosicion({0, 0, 0}, escenas.Suelo(0), rumbo);
        p.FormaColumnas(
            OrdenSoldado(ORDEN_IR_Y_ENCARAR, p.GetPosSargento(), rumbo, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
        // The sergeant faces the columns.
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetAngulo(), rumbo + 0x80000000u);
        const float a = c.grados * 3.14159265f / 180.0f;
        for (const Plaza& z : c.plazas) {
            const PosMundo& destino = p.GetComporPatrullero(z.miembro)->GetOrden().GetPosicion();
            EXPECT_NEAR(destino.x, -z.atras * std::cos(a) - z.lado * std::sin(a), kTolerancia) << z.miembro;
            EXPECT_NEAR(destino.y, -z.atras * std::sin(a) + z.lado * std::cos(a), kTolerancia) << z.miembro;
            EXPECT_EQ(p.GetComporPatrullero(z.miembro)->GetOrden().GetAngulo(), rumbo) << z.miembro;
        }
    }
}

TEST_F(FormacionPatrullaTest, AFormedSquadWalksOffOnTheSidesItStandsOn)
{
    // Three columns formed behind a sergeant heading along +x; the first follow step then sends
    // each soldier of the first row to the side of the sergeant its column stands on, so that
    // none crosses over to the other side.
    EntePatrulla& p = Escuadra(3, 3, 0.0f, 0.0f);
    p.GetSargento()->SetPosicion({0, 0, 0}, escenas.Suelo(0), 0);
    p.FormaColumnas(OrdenSoldado(ORDEN_IR_Y_ENCARAR, p.GetPosSargento(), 0, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
    float ladoColumna[4] = {};
    for (int32_t m = 1; m <= 3; ++m) ladoColumna[m] = p.GetComporPatrullero(m)->GetOrden().GetPosicion().y;
    p.SigueFilas();
    p.SigueFilas();
    for (int32_t m = 1; m <= 3; ++m) {
        const PosMundo& junto = p.GetComporPatrullero(m)->GetOrden().GetPosicion();
        EXPECT_EQ(p.GetComporPatrullero(m)->GetOrden().GetTipo(), uint32_t(ORDEN_IR_A_PUNTO)) << m;
        EXPECT_NEAR(junto.y, ladoColumna[m], kTolerancia) << m;
        EXPECT_NEAR(junto.x, 0.0f, kTolerancia) << m;
    }
    EXPECT_NEAR(ladoColumna[1], 32.0f, kTolerancia);
    EXPECT_NEAR(ladoColumna[3], -32.0f, kTolerancia);
}

TEST_F(FormacionPatrullaTest, SurroundingAPoint)
{
    // With two members the only soldier stands on the line from the point to the sergeant.
    EntePatrulla& p = Escuadra(1, 1);
    p.GetSargento()->SetPosicion({300, 100, 0}, escenas.Suelo(0), 0);
    p.Rodea(OrdenSoldado(ORDEN_IR, Punto(100, 100)));
    const PosMundo& d = p.GetComporPatrullero(1)->GetOrden().GetPosicion();
    EXPECT_NEAR(d.y, 100.0f, kTolerancia);
    EXPECT_GE(d.x, 160.0f - kTolerancia);
    EXPECT_LE(d.x, 172.0f + kTolerancia);
    // The sergeant is not moved.
    EXPECT_NE(p.GetComporPatrullero(0)->GetOrden().GetTipo(), uint32_t(ORDEN_IR));

    // Four soldiers spread over the half circle facing the sergeant, 60 to 72 units out.
    EntePatrulla& q = Escuadra(2, 4);
    q.GetSargento()->SetPosicion({100, 400, 0}, escenas.Suelo(0), 0);
    q.Rodea(OrdenSoldado(ORDEN_IR, Punto(100, 100)));
    for (int32_t i = 1; i <= 4; ++i) {
        const PosMundo& e = q.GetComporPatrullero(i)->GetOrden().GetPosicion();
        const float r = Distancia(e, 100, 100);
        EXPECT_GE(r, 60.0f - kTolerancia) << i;
        EXPECT_LE(r, 72.0f + kTolerancia) << i;
        EXPECT_GT(e.y, 100.0f) << i;
        // Member i at pi/2 - i pi/5 from the direction of the sergeant (+y).
        const float angulo = std::atan2(e.y - 100.0f, e.x - 100.0f);
        EXPECT_NEAR(angulo, 3.14159265f / 2 + 3.14159265f / 2 - float(i) * 3.14159265f / 5, 1e-3f) << i;
    }

    // A sergeant standing on the point: his heading gives the direction, and no slot is NaN.
    EntePatrulla& r = Escuadra(1, 1);
    r.GetSargento()->SetPosicion({100, 100, 0}, escenas.Suelo(0), 0);
    r.Rodea(OrdenSoldado(ORDEN_IR, Punto(100, 100)));
    const PosMundo& f = r.GetComporPatrullero(1)->GetOrden().GetPosicion();
    ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
    EXPECT_NEAR(f.y, 100.0f, kTolerancia);
    EXPECT_GE(f.x, 160.0f - kTolerancia);
    Vector3D arco;
    r.PuntoEnArco(arco, {100, 100, 0}, 1, 2, true);
    EXPECT_TRUE(std::isfinite(arco.x) && std::isfinite(arco.y) && std::isfinite(arco.z));
}

// ---- Following in rows ----

TEST_F(FormacionPatrullaTest, TheFollowStepRefreshesOneRowPerCall)
{
    // Four soldiers in two columns: two rows, so calls 1, 2, 3 of each cycle refresh nothing,
    // row 1 and row 2.
    EntePatrulla& p = Escuadra(2, 4);
    ASSERT_EQ(p.GetNumFilas(), 2);
    auto ordenados = [&]() {
        std::vector<int32_t> r;
        for (int32_t i = 1; i <= 4; ++i)
            if (p.GetComporPatrullero(i)->GetOrden().GetTipo() == ORDEN_IR_A_PUNTO) r.push_back(i);
        return r;
    };
    const std::vector<std::vector<int32_t>> esperado = {{}, {1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}};
    for (size_t llamada = 0; llamada < esperado.size(); ++llamada) {
        p.SigueFilas();
        EXPECT_EQ(ordenados(), esperado[llamada]) << llamada;
    }
    EXPECT_EQ(p.cicloFilas, 4);
    // The first row walks to points beside the sergeant, column 0 on his left (+16 along it) and
    // column 1 on his right, as they stand in the columns; the second to where the soldiers
    // ahead stand.
    const PosMundo s = p.GetPosSargento();
    EXPECT_NEAR(p.GetComporPatrullero(1)->GetOrden().GetPosicion().y, s.y + 16.0f, kTolerancia);
    EXPECT_NEAR(p.GetComporPatrullero(2)->GetOrden().GetPosicion().y, s.y - 16.0f, kTolerancia);
    EXPECT_NEAR(p.GetComporPatrullero(3)->GetOrden().GetPosicion().x, p.GetSoldado(1)->GetPosicion().x, kTolerancia);
    EXPECT_NEAR(p.GetComporPatrullero(4)->GetOrden().GetPosicion().y, p.GetSoldado(2)->GetPosicion().y, kTolerancia);
    EXPECT_EQ(p.GetComporPatrullero(1)->GetOrden().GetVelocidad(), 0.0f);

    // A squad of one has no rows: every call is idle.
    EntePatrulla& solo = Escuadra(2, 0);
    EXPECT_EQ(solo.GetNumFilas(), 0);
    for (int32_t i = 0; i < 3; ++i) solo.SigueFilas();
    EXPECT_EQ(solo.cicloFilas, 3);
}

TEST_F(FormacionPatrullaTest, AFirstRowPointIsPulledBackFromTheFloorsEdge)
{
    // The floor ends at x = 5000. A sergeant at x = 4980 facing +y with three columns: the first
    // row's points lie +32, 0 and -32 along his left (-1, 0), so column 2's point (x = 5012) is
    // cut at the floor's edge and pulled back 1 unit toward him, column 0's (x = 4948) stays.
    EntePatrulla& p = Escuadra(3, 3, 4980.0f, 100.0f);
    const uint32_t norte = 0x40000000u;
    p.GetSargento()->SetPosicion({4980, 100, 0}, escenas.Suelo(0), norte);
    p.SigueFilas();
    p.SigueFilas();
    const PosMundo& izquierda = p.GetComporPatrullero(1)->GetOrden().GetPosicion();
    const PosMundo& derecha = p.GetComporPatrullero(3)->GetOrden().GetPosicion();
    EXPECT_NEAR(izquierda.x, 4948.0f, kTolerancia);
    EXPECT_LT(derecha.x, 5000.0f);
    EXPECT_GT(derecha.x, 4990.0f);
    // The catch-up speed at 50 units or less is 2 / (rows + 1).
    EXPECT_FLOAT_EQ(p.GetVelocidadFila(50.0f), 2.0f / 2.0f);
    EXPECT_FLOAT_EQ(p.GetVelocidadFila(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(p.GetVelocidadFila(150.0f), 50.0f);
}

// ---- Sharing known targets ----

TEST_F(FormacionPatrullaTest, TheCostOfATarget)
{
    EntePatrulla& p = Escuadra(1, 2);
    ComporPatrullero* s = p.GetComporPatrullero(1);
    Bicho* yo = p.GetSoldado(1);
    Bicho& aqui = Personaje(yo->GetPosicion().x + 100.0f, yo->GetPosicion().y);
    Bicho& fuera = Personaje(yo->GetPosicion().x + 100.0f, yo->GetPosicion().y, 1);
    ReferenciaObjetivo refAqui, refFuera;
    refAqui.SetBicho(&aqui);
    refFuera.SetBicho(&fuera);
    const float base = p.CosteSoldado(s, refAqui);
    EXPECT_NEAR(base, 10000.0f - 3000000.0f, 1.0f);
    // Another scenario: 3,000,000 more than any target here would cost without bonuses.
    EXPECT_NEAR(p.CosteSoldado(s, refFuera), 3000000.0f, 1.0f);
    // Chasing it already (order 22), or watching it as known (order 23), or with the order over.
    s->ProcesaOrden(OrdenSoldado(ORDEN_ATACAR, refAqui));
    EXPECT_NEAR(p.CosteSoldado(s, refAqui), base - 10000000.0f, 1.0f);
    s->ProcesaOrden(OrdenSoldado(ORDEN_ATACAR_CONOCIDO, refAqui));
    EXPECT_NEAR(p.CosteSoldado(s, refAqui), base - 19000000.0f, 1.0f);
    s->flags |= PATRULLERO_ORDEN_TERMINADA;
    EXPECT_NEAR(p.CosteSoldado(s, refAqui), base - 23000000.0f, 1.0f);
    // The soldier already on it wins over a nearer one.
    EXPECT_EQ(p.GetEnlaceTarea(refAqui), s);
}

TEST_F(FormacionPatrullaTest, PursuitPassesShareTheKnownTargets)
{
    // Three free soldiers and one known target: all three pursue it, each with its own draw.
    EntePatrulla& p = Escuadra(1, 3);
    Bicho& blanco = Personaje(400, 100);
    ReferenciaObjetivo ref;
    ref.SetBicho(&blanco);
    p.GetObjetivosConocidos().push_back(ReferenciaObjetivo{});
    p.GetObjetivosConocidos().back().Asigna(ref);
    p.AsignaObjetivosPersecucion();
    int32_t persiguen = 0;
    for (int32_t i = 0; i <= 3; ++i) {
        const ComporPatrullero* s = p.GetComporPatrullero(i);
        if (s->GetOrden().GetTipo() != ORDEN_PERSECUCION) continue;
        ++persiguen;
        EXPECT_EQ(s->GetBichoObjetivo(), &blanco);
        EXPECT_GE(s->GetOrden().GetValor(), 0);
        EXPECT_LE(s->GetOrden().GetValor(), 8);
        EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_OBJETIVO);
    }
    // The sergeant is a free soldier of the patrol too: four pursuers of the one target.
    EXPECT_EQ(persiguen, 4);
    // Nobody is free any more in this tick: a second pass gives nothing.
    p.GetComporPatrullero(1)->ProcesaOrden(OrdenSoldado(ORDEN_IR, Punto(0, 0)));
    p.AsignaObjetivosPersecucion();
    EXPECT_EQ(p.GetComporPatrullero(1)->GetOrden().GetTipo(), uint32_t(ORDEN_IR));

    // Sorting: with no target in the sergeant's scenario nothing moves; those in it come first,
    // nearest first.
    EntePatrulla& q = Escuadra(1, 1);
    Bicho& lejos1 = Personaje(100, 100, 1);
    Bicho& lejos2 = Personaje(50, 100, 1);
    std::vector<ReferenciaObjetivo>& v = q.GetObjetivosConocidos();
    for (Bicho* b : {&lejos1, &lejos2}) {
        v.emplace_back();
        v.back().SetBicho(b);
    }
    q.OrdenaObjetivos();
    EXPECT_EQ(v[0].GetBicho(), &lejos1);
    EXPECT_EQ(v[1].GetBicho(), &lejos2);
    Bicho& cerca = Personaje(150, 100);
    Bicho& medio = Personaje(300, 100);
    for (Bicho* b : {&medio, &cerca}) {
        v.emplace_back();
        v.back().SetBicho(b);
    }
    q.OrdenaObjetivos();
    EXPECT_EQ(v[0].GetBicho(), &cerca);
    EXPECT_EQ(v[1].GetBicho(), &medio);
}

TEST_F(FormacionPatrullaTest, ADevelopersCommandsMarchAndSurround)
{
    EntePatrulla& p = Escuadra(1, 2);
    // Not before the patrol's first tick, which sets it up.
    EXPECT_FALSE(MarchaPatrulla(p, Punto(100, 400), false));
    EXPECT_FALSE(RodeaPatrulla(p, Punto(100, 400), false));
    EXPECT_EQ(p.GetEstado(), PATRULLA_INICIO);
    p.Actualiza();
    // The march: the sergeant walks there facing the way he goes (+y), the rows follow.
    ASSERT_TRUE(MarchaPatrulla(p, Punto(100, 400), true));
    EXPECT_EQ(p.GetEstado(), 78);
    const OrdenSoldado& suya = p.GetComporPatrullero(0)->GetOrden();
    EXPECT_EQ(suya.GetTipo(), uint32_t(ORDEN_IR_Y_ENCARAR));
    EXPECT_LE(std::abs(int32_t(suya.GetAngulo() - 0x40000000u)), 16);
    EXPECT_EQ(suya.GetCorre(), 1);
    EXPECT_NEAR(suya.GetPosicion().y, 400.0f, kTolerancia);
    // The soldiers were stopped, and the rows are sent after him by the follow step.
    EXPECT_EQ(p.GetComporPatrullero(1)->GetOrden().GetTipo(), uint32_t(ORDEN_PARAR));
    // The surrounding: the sergeant walks to the point, the soldiers take the half circle.
    ASSERT_TRUE(RodeaPatrulla(p, Punto(300, 100), false));
    EXPECT_EQ(p.GetEstado(), 79);
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetTipo(), uint32_t(ORDEN_IR));
    for (int32_t i = 1; i <= 2; ++i) {
        const PosMundo& d = p.GetComporPatrullero(i)->GetOrden().GetPosicion();
        const float r = Distancia(d, 300, 100);
        EXPECT_GE(r, 60.0f - kTolerancia) << i;
        EXPECT_LE(r, 72.0f + kTolerancia) << i;
        EXPECT_LT(d.x, 300.0f) << i << ": on the sergeant's side";
    }
}

TEST_F(FormacionPatrullaTest, ARefinedTargetTakesItsKnownPlaceAndWhereATransferLeads)
{
    EntePatrulla& p = Escuadra(1, 1);
    Bicho& blanco = Personaje(400, 100);
    Bicho& otro = Personaje(0, 300);
    ReferenciaObjetivo viejo;
    viejo.SetBichoEnPosicion(&blanco, {{300, 100, 0}, escenas.Suelo(0)});
    // The known targets: another character, then the same one at a newer place.
    std::vector<ReferenciaObjetivo>& v = p.GetObjetivosConocidos();
    v.emplace_back();
    v.back().SetBicho(&otro);
    v.emplace_back();
    v.back().SetBichoEnPosicion(&blanco, {{350, 120, 0}, escenas.Suelo(0)});
    ReferenciaObjetivo r;
    p.RefinaObjetivo(r, viejo);
    EXPECT_EQ(r.GetBicho(), &blanco);
    EXPECT_NEAR(r.GetPosicion().posicion.x, 350.0f, kTolerancia);
    EXPECT_NEAR(r.GetPosicion().posicion.y, 120.0f, kTolerancia);
    // A character the squad does not know stays where the reference had it.
    Bicho& solo = Personaje(10, 20);
    ReferenciaObjetivo suyo;
    suyo.SetBicho(&solo);
    p.RefinaObjetivo(r, suyo);
    EXPECT_EQ(r.GetBicho(), &solo);
    EXPECT_NEAR(r.GetPosicion().posicion.x, 10.0f, kTolerancia);

    // A transfer from the floor the target stands on: nothing changes until that floor is a
    // transfer polygon; then the target is looked for where the transfer leads.
    PonPropio(mundo.Gestores().GetListaTransfers(), new ListaTransfers);
    auto* t = new Transfer;
    t->poligonoOrigen = escenas.Suelo(0);
    t->poligonoDestino = escenas.Suelo(0);
    t->posicionDestino[0] = 700.0f;
    t->posicionDestino[1] = 800.0f;
    ASSERT_TRUE(mundo.Gestores().GetListaTransfers()->lista.Anade(t));
    p.RefinaObjetivo(r, viejo);
    EXPECT_NEAR(r.GetPosicion().posicion.x, 350.0f, kTolerancia);
    escenas.Suelo(0)->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    p.RefinaObjetivo(r, viejo);
    EXPECT_EQ(r.GetBicho(), &blanco);
    EXPECT_NEAR(r.GetPosicion().posicion.x, 700.0f, kTolerancia);
    EXPECT_NEAR(r.GetPosicion().posicion.y, 800.0f, kTolerancia);
    EXPECT_EQ(r.GetPosicion().poligono, escenas.Suelo(0));
    // A transfer that leads to no floor leaves the place as it was.
    t->poligonoDestino = nullptr;
    p.RefinaObjetivo(r, viejo);
    EXPECT_NEAR(r.GetPosicion().posicion.x, 350.0f, kTolerancia);
    escenas.Suelo(0)->flags &= ~POLIGONO_AUTOTRANSFER_PEATONES;
}

}  // namespace
