// Bodies and a fallen comrade: the starts that are refused, a soldier who may not leave his place,
// the voice on finding a body of his side, the bodies round a discovered one, the discoverer's
// claim and the alarm of the one who checks a comrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "MundoSoldadoPrueba.h"
#include "data/FicheroDatos.h"

namespace {

class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == 271 && parametro != nullptr) valor = *static_cast<int32_t*>(parametro);
    }
    std::vector<int32_t> eventos;
    int32_t valor = 0;
};

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr const char* QUIETO = ".QUEDARSE_EN_EL_SITIO 1 .ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";

class CadaveresSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    CadaveresSoldadoTest()
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        PonPropio(mundo.Gestores().GetZonasAlarma(), new ZonasAlarma);
        mundo.Gestores().GetZonasAlarma()->Inicializa(750);
        PonCaraSonidoFisico(&sonidos);
    }
    ~CadaveresSoldadoTest() override
    {
        mundo.Listas().GetBichos().GetElementos().Vacia();
        // The pairings the soldiers made go with this world.
        GetRelacionesBichos().Vacia();
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorRuidos().reset();
        mundo.Gestores().GetGestorSndFis().reset();
    }
    ComporAlemanScript& Soldado(const std::string& claves = SOLDADO) { return CreaSoldado(claves); }
    // A dead character of that side lying at (x, y), in the world's list, hearing its events.
    Bicho& Cuerpo(float x, float y, int32_t bando = BANDO_ALEMAN)
    {
        cuerpos.push_back(std::make_unique<Bicho>());
        Bicho& b = *cuerpos.back();
        b.SetNombre(("Cuerpo" + std::to_string(cuerpos.size())).c_str());
        b.SetBandoActual(bando);
        b.SetEscenario(0);
        b.PonPosicion({x, y, 0.0f});
        b.SetPoligono(escenas.Suelo(0));
        b.PonEstado(PALABRA_ENTIDAD, 0x1);
        oyentes.push_back(new ComporOyente);
        b.PonCompor(oyentes.back());
        mundo.Listas().GetBichos().GetElementos().Anade(&b);
        return b;
    }
    static ReferenciaObjetivo Ref(Bicho& b)
    {
        ReferenciaObjetivo r;
        r.SetBichoEnPosicion(&b, {b.GetPosicion(), b.GetPoligono()});
        return r;
    }
    size_t Voces(const char* codigo) const
    {
        return size_t(std::count(sonidos.sonados.begin(), sonidos.sonados.end(), codigo));
    }
    size_t Zonas() const { return mundo.Gestores().GetZonasAlarma()->GetZonas().size(); }
    static int32_t Bloqueo(ComporAlemanScript& s, int32_t tipo) { return s.GetSentidos()->memoria[tipo].ticksBloqueo; }

    int marcaSonido = 0;
    prueba_ia::SonidosContados sonidos;
    std::vector<std::unique_ptr<Bicho>> cuerpos;
    std::vector<ComporOyente*> oyentes;
};

TEST_F(CadaveresSoldadoTest, BodiesCloserThan40UnitsFadeAndOneAtExactly40DoesNot)
{
    ComporAlemanScript& s = Soldado();
    Bicho& hallado = Cuerpo(500, 500);
    Cuerpo(520, 500);  // 20 units
    Cuerpo(500, 539.5f);  // 39.5 units
    Cuerpo(540, 500);  // exactly 40
    Bicho& vivo = Cuerpo(510, 500);
    vivo.QuitaEstado(PALABRA_ENTIDAD, 0x21);  // standing: not a body
    s.MarcaCadaveresCercanos(&hallado);
    const std::vector<std::pair<size_t, bool>> esperados = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& [i, marcado] : esperados) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::count(oyentes[i]->eventos.begin(), oyentes[i]->eventos.end(), 271), marcado ? 1 : 0);
        if (marcado) EXPECT_EQ(oyentes[i]->valor, 50);
    }
}

TEST_F(CadaveresSoldadoTest, StartsThatAreRefusedReturnToTheRoutine)
{
    ComporAlemanScript& s = Soldado();
    Bicho& cuerpo = Cuerpo(300, 200);
    s.IniciaDescubrirCadaver(ReferenciaObjetivo{});
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    // The soldier himself already claimed the body.
    mundo.Listas().GetBichos().GetElementos().Anade(&soldado);
    cuerpo.SetReferenciaCompor(0, &soldado);
    s.IniciaDescubrirCadaver(Ref(cuerpo));
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    cuerpo.SetReferenciaCompor(0, nullptr);
    // On the invasion route's mark.
    soldado.PonEstado(PALABRA_CRIATURA_2, 0x10);
    s.IniciaDescubrirCadaver(Ref(cuerpo));
    EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
    soldado.QuitaEstado(PALABRA_CRIATURA_2, 0x10);
    s.IniciaDescubrirCadaver(Ref(cuerpo));
    EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
    EXPECT_EQ(s.bloque.actividad, 6);
}

TEST_F(CadaveresSoldadoTest, ABodyOfHisSideWithNoDiscovererIsReportedByVoice)
{
    struct Caso {
        int32_t bando;
        bool reclamado;
        size_t voces;
    } casos[] = {{BANDO_ALEMAN, false, 1}, {BANDO_ALEMAN, true, 0}, {BANDO_ALIADO, false, 0}};
    Bicho otro;
    mundo.Listas().GetBichos().GetElementos().Anade(&otro);
    for (const Caso& c : casos) {
        sonidos.sonados.clear();
        ComporAlemanScript& s = Soldado();
        Bicho& cuerpo = Cuerpo(300, 200, c.bando);
        if (c.reclamado) cuerpo.SetReferenciaCompor(0, &otro);
        s.IniciaDescubrirCadaver(Ref(cuerpo));
        EXPECT_EQ(Voces("AL08"), c.voces) << c.bando << " " << c.reclamado;
    }
    mundo.Listas().GetBichos().GetElementos().Vacia();
}

TEST_F(CadaveresSoldadoTest, ASoldierWhoMayNotLeaveHisPlaceBlocksTheKindsAndShrugs)
{
    struct Caso {
        int32_t actividad;
        std::vector<int32_t> tipos;
    } casos[] = {{5, {30, 31, 35, 36}}, {6, {30, 31, 35, 36}}, {41, {37}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.actividad);
        ComporAlemanScript& s = Soldado(QUIETO);
        Bicho& cuerpo = Cuerpo(300, 200);
        if (c.actividad == 5) s.IniciaMirarCadaver(Ref(cuerpo));
        if (c.actividad == 6) s.IniciaDescubrirCadaver(Ref(cuerpo));
        if (c.actividad == 41) s.IniciaRevisarCompanero(&cuerpo);
        for (int32_t t : c.tipos) EXPECT_EQ(Bloqueo(s, t), 3000) << t;
        // Activity 6 goes back to the routine at once; the others stay shrugging.
        if (c.actividad == 6)
            EXPECT_EQ(s.bloque.estado, SOLDADO_PUESTO);
        else
            EXPECT_EQ(s.bloque.actividad, 42);
        if (c.actividad != 5) EXPECT_EQ(s.ticksPareja, 25);
    }
}

}  // namespace
