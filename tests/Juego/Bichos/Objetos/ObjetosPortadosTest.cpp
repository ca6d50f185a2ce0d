#include "Juego/Bichos/Objetos/ObjetosPortados.h"

#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "MundoObjetosFalso.h"
#include "ObjetoPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// A world holding a carrier and items, with its role lists applied at once.
class PortadosEnMundo : public ::testing::Test {
protected:
    PortadosEnMundo()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        portados.Inicializa(&portador);
    }
    ~PortadosEnMundo() override
    {
        portados.Vacia();
        InstalacionJuego::PublicaMundo(nullptr);
    }
    // Puts a bicho into the world and into the lists of `bits`.
    void EnMundo(Bicho* b, uint16_t bits)
    {
        ASSERT_TRUE(mundo.AnadeBicho(b));
        mundo.AnadeBichoListas(b, bits);
        mundo.AplicaOperacionesListas();
    }
    void Aplica() { mundo.AplicaOperacionesListas(); }

    Mundo mundo;
    Bicho portador;
    ObjetosPortados portados;
};

TEST_F(PortadosEnMundo, SoltarDevuelveExactamenteLasListasDeCuandoSeCogio)
{
    Bicho* botiquin = new Bicho;  // the world deletes it
    const uint16_t listas = LISTA_SELE | LISTA_VISI | LISTA_EJEC;
    EnMundo(botiquin, listas);
    ASSERT_EQ(botiquin->GetBitsListas(), listas);

    EXPECT_EQ(portados.Anade(botiquin), 0);
    Aplica();
    EXPECT_EQ(botiquin->GetBitsListas(), 0);
    EXPECT_EQ(botiquin->GetPortador(), &portador);
    EXPECT_EQ(botiquin->GetVisible(), 0);
    // Whatever lists it joins while carried, the drop restores the saved ones.
    mundo.AnadeBichoListas(botiquin, LISTA_CHOC | LISTA_FLAS);
    Aplica();

    PoligonoMapa* suelo = reinterpret_cast<PoligonoMapa*>(&portador);  // never dereferenced
    EXPECT_EQ(portados.Quita(botiquin, {1, 2, 3}, suelo, 4), 0);
    Aplica();
    EXPECT_EQ(botiquin->GetBitsListas() & ~(LISTA_CHOC | LISTA_FLAS), listas);
    EXPECT_EQ(botiquin->GetPortador(), nullptr);
    EXPECT_EQ(botiquin->GetVisible(), 1);
    EXPECT_EQ(botiquin->GetEscenario(), 4);
    EXPECT_EQ(botiquin->GetPosicion().y, 2.0f);
    EXPECT_EQ(botiquin->GetPoligono(), suelo);
    EXPECT_EQ(portados.Cuenta(), 0);

    // A drop of an item that is not carried does nothing.
    EXPECT_EQ(portados.Quita(botiquin, {9, 9, 9}, nullptr, 0), 0);
    EXPECT_EQ(botiquin->GetEscenario(), 4);
}

TEST_F(PortadosEnMundo, LosOcupantesConservanLaListaDeEjecucion)
{
    Bicho* ocupante = new Bicho;  // the world deletes it
    EnMundo(ocupante, LISTA_SELE | LISTA_EJEC | LISTA_CHOC);
    OcupantesRemolque remolque;
    remolque.Inicializa(&portador);
    remolque.Anade(ocupante);
    Aplica();
    EXPECT_EQ(ocupante->GetBitsListas(), LISTA_EJEC);
    EXPECT_EQ(ocupante->GetContenedor(), &portador);
    EXPECT_TRUE(remolque.Contiene(ocupante));
    portador.PonPosicion({5, 6, 7});
    portador.SetEscenario(2);
    remolque.SigueAPortador();
    EXPECT_EQ(ocupante->GetPosicion().z, 7.0f);
    remolque.Saca(ocupante, {1, 1, 1}, nullptr, 0);
    Aplica();
    EXPECT_EQ(ocupante->GetBitsListas(), LISTA_SELE | LISTA_EJEC | LISTA_CHOC);
    EXPECT_EQ(ocupante->GetContenedor(), nullptr);
    EXPECT_FALSE(remolque.Contiene(ocupante));
    EXPECT_EQ(remolque.Quita(ocupante), 0);  // absent: nothing
}

// Searches, counts and weights over a list built without a world.
class PortadosBusquedas : public ::testing::Test {
protected:
    PortadosBusquedas() { portados.Inicializa(&portador); }
    ~PortadosBusquedas() override { portados.Vacia(); }
    Bicho portador;
    ObjetosPortados portados;
};

TEST_F(PortadosBusquedas, ApartadosNoCuentanPeroPesanYSiguen)
{
    ObjetoPrueba a(OBJ_GRANADA), b(OBJ_GRANADA);
    a->SetPesoEnGramos(300);
    b->SetPesoEnGramos(500);
    portados.Anade(a.Ptr());
    portados.Anade(b.Ptr());
    portados.MarcaEntrada(a.Ptr(), true);
    EXPECT_TRUE(portados.IsEntradaMarcada(a.Ptr()));
    EXPECT_EQ(portados.BuscaPorTipo(OBJ_GRANADA, nullptr), b.Ptr());
    EXPECT_EQ(portados.BuscaPorTipo(OBJ_GRANADA, b.Ptr()), nullptr);
    EXPECT_EQ(portados.CuentaTipo(OBJ_GRANADA), 1);
    EXPECT_EQ(portados.Cuenta(), 1);
    EXPECT_EQ(portados.GetPrimero(), b.Ptr());
    EXPECT_EQ(portados.BuscaEntrada(a.Ptr()), nullptr);
    EXPECT_EQ(portados.PesoTotal(), 800);
    EXPECT_TRUE(portados.PesoPorDebajoDe(801));
    EXPECT_FALSE(portados.PesoPorDebajoDe(800));
    portador.PonPosicion({4, 5, 6});
    a->SetSigueAPortador(1);
    b->SetSigueAPortador(0);
    portados.SigueAPortador();
    EXPECT_EQ(a->GetPosicion().x, 4.0f);
    EXPECT_EQ(b->GetPosicion().x, 0.0f);
    // Giving a set-aside item fails; after clearing the mark it moves.
    Bicho otro;
    ObjetosPortados destino;
    destino.Inicializa(&otro);
    EXPECT_EQ(portados.PasaA(&destino, a.Ptr()), 1);
    portados.MarcaEntrada(a.Ptr(), false);
    EXPECT_EQ(portados.PasaA(&destino, a.Ptr()), 0);
    EXPECT_EQ(a->GetPortador(), &otro);
    EXPECT_EQ(destino.Cuenta(), 1);
    EXPECT_EQ(portados.Cuenta(), 1);
    EXPECT_EQ(portados.AnadeEntrada(nullptr), 1);
    destino.Vacia();
}

TEST_F(PortadosBusquedas, BusquedasDeArmas)
{
    ObjetoPrueba franco(OBJ_RIFLE_FRANCO), pistolaInf(OBJ_PISTOLA), pistolaVacia(OBJ_PISTOLA), pistola(OBJ_PISTOLA);
    Arma(franco, 1, 5);
    Arma(pistolaInf, 1, MUNICION_INFINITA);
    Arma(pistolaVacia, 1, 0);
    Arma(pistola, 1, 7);
    for (ObjetoPrueba* o : {&franco, &pistolaInf, &pistolaVacia, &pistola}) portados.Anade(o->Ptr());
    EXPECT_EQ(portados.BuscaArmaDeTipo(2, nullptr, 0), nullptr);
    EXPECT_EQ(portados.BuscaArmaMunicionLimitada(2, nullptr), franco.Ptr());
    EXPECT_EQ(portados.BuscaArmaDeTipo(1, nullptr, 0), pistolaInf.Ptr());
    EXPECT_EQ(portados.BuscaArmaDeTipo(1, nullptr, 1), pistola.Ptr());
    EXPECT_EQ(portados.BuscaArmaMunicionLimitada(1, nullptr), pistolaVacia.Ptr());
    EXPECT_EQ(portados.BuscaArmaMunicionInfinita(1, nullptr), pistolaInf.Ptr());
    EXPECT_EQ(portados.BuscaArmaDeTipo(6, nullptr, 0), nullptr);
    EXPECT_EQ(portados.BuscaArmaDeTipo(9, nullptr, 0), nullptr);
}

TEST_F(PortadosBusquedas, TrajesCargadoresYTrapos)
{
    ObjetoPrueba nieve(OBJ_TRAJE), uniforme(OBJ_TRAJE), cargador(OBJ_CARGADOR), trapo(OBJ_TRAPO);
    Traje(nieve, 0, 2, 0, 1);
    Traje(uniforme, TRAJE_UNIFORME, 2, 0, 1);
    Cargador(cargador, 5, 1, 3);
    trapo.datos[1] = 2;
    for (ObjetoPrueba* o : {&nieve, &uniforme, &cargador, &trapo}) portados.Anade(o->Ptr());
    EXPECT_EQ(portados.BuscaTraje(0, nullptr), nieve.Ptr());
    EXPECT_TRUE(portados.TieneTraje(TRAJE_UNIFORME));
    EXPECT_FALSE(portados.TieneTraje(1));
    EXPECT_EQ(portados.BuscaUniformeDeRango(2, nullptr), uniforme.Ptr());
    EXPECT_FALSE(portados.TieneUniformeDeRango(3));
    EXPECT_EQ(portados.BuscaCargador(3, nullptr), cargador.Ptr());
    EXPECT_EQ(portados.BuscaCargador(3, cargador.Ptr()), nullptr);
    EXPECT_EQ(portados.BuscaTrapo(2, nullptr), trapo.Ptr());
    uniforme->PonEstado(PALABRA_ENTIDAD, 0x20);
    EXPECT_EQ(portados.CuentaUtiles(), 3);
}

std::vector<uint8_t> GrabaPortados(ObjetosPortados& p)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return p.Graba(direccion, flujo); });
}

int32_t CargaPortados(ObjetosPortados& p, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return p.Graba(direccion, flujo); }, bytes);
}

TEST_F(PortadosBusquedas, GuardaYCargaConEntradasSinMarcar)
{
    MundoObjetosFalso nombres;
    ObjetoPrueba a(OBJ_GRANADA), b(OBJ_BOTIQUIN);
    nombres.Nombra(&portador, "Comando");
    nombres.Nombra(a.Ptr(), "Granada1");
    nombres.Nombra(b.Ptr(), "Botiquin1");
    a->SetBitsListas(LISTA_SELE | LISTA_EJEC);
    portados.Anade(a.Ptr());
    portados.Anade(b.Ptr());
    portados.MarcaEntrada(b.Ptr(), true);
    const std::vector<uint8_t> bytes = GrabaPortados(portados);

    ObjetosPortados cargados;
    ASSERT_EQ(CargaPortados(cargados, bytes), 0);
    EXPECT_EQ(cargados.GetPortador(), &portador);
    EXPECT_EQ(cargados.Cuenta(), 2);
    EXPECT_FALSE(cargados.IsEntradaMarcada(b.Ptr()));
    EXPECT_EQ(cargados.GetPrimero(), a.Ptr());
    EXPECT_EQ(cargados.BuscaEntrada(a.Ptr())->listas, LISTA_SELE | LISTA_EJEC);
    EXPECT_EQ(GrabaPortados(cargados), bytes);
    cargados.Vacia();

    for (size_t corte = 1; corte < bytes.size(); ++corte) {
        ObjetosPortados roto;
        EXPECT_NE(CargaPortados(roto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + corte)), 0) << corte;
    }
    ObjetosPortados vacio;
    EXPECT_EQ(GrabaPortados(vacio), std::vector<uint8_t>{0});
}

}  // namespace
