// The bicho's save record: a fully equipped bicho saves, loads and saves again to the same
// bytes; a record cut short, with a wrong marker or an impossible count is refused and leaves
// the bicho without parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Registros/RegistroClases.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A part of another part of the game: its kind and one value that it saves.
struct ParteGuardada {
    ParteGrabada tipo;
    int32_t valor;
};

template <class T>
T* Opaca(ParteGuardada* p)
{
    return reinterpret_cast<T*>(p);
}

#define DESTRUYE(Clase)                                                                                                \
    void Destruye##Clase(Clase* p) override { Borra(p); }

// Makes the parts as small saved records and keeps count of the living ones.
class PartesGuardadas : public ServiciosBicho, public ServiciosGrabaBicho {
public:
    PartesGuardadas() : compores(prueba_bichos::g_comporPrueba)
    {
        PonServiciosBicho(this);
        PonServiciosGrabaBicho(this);
    }
    ~PartesGuardadas() override
    {
        PonServiciosBicho(nullptr);
        PonServiciosGrabaBicho(nullptr);
        EXPECT_TRUE(vivas.empty()) << vivas.size() << " parts left alive";
        for (ParteGuardada* p : vivas) delete p;
    }
    ParteGuardada* Nueva(ParteGrabada tipo, int32_t valor = 0)
    {
        ParteGuardada* p = new ParteGuardada{tipo, valor};
        vivas.insert(p);
        return p;
    }
    template <class T>
    void Borra(T* parte)
    {
        ParteGuardada* p = reinterpret_cast<ParteGuardada*>(parte);
        EXPECT_EQ(vivas.erase(p), 1u);
        delete p;
    }

    Compor* CreaCompor(const char* clase) override { return compores.CreaPorNombre(clase); }
    Vista* CreaVista(const char* c) override { return PorNombre<Vista>(PARTE_VISTA, c); }
    Motor* CreaMotor(const char* c) override { return PorNombre<Motor>(PARTE_MOTOR, c); }
    Animador* CreaAnimador(const char* c) override { return PorNombre<Animador>(PARTE_ANIMADOR, c); }
    Accion* CreaAccion(const char* c) override { return PorNombre<Accion>(PARTE_ACCION, c); }
    DESTRUYE(Vista)
    DESTRUYE(Motor)
    DESTRUYE(Oido)
    DESTRUYE(Olfato)
    DESTRUYE(Animador)
    DESTRUYE(Accion)
    DESTRUYE(Habitaculo)
    DESTRUYE(DatosAproximacion)
    DESTRUYE(ContadoresAcoso)
    DESTRUYE(ObjetosPortados)
    DESTRUYE(Mochila)
    DESTRUYE(EstadoLogico)
    void DestruyeOcupantes(OcupantesRemolque* p) override { Borra(p); }
    void DestruyeApuntador(ApuntadorArma* p) override { Borra(p); }
    void DestruyePasajero(PasajeroBicho* p) override { Borra(p); }
    void DestruyeObjetoMundo(ObjetoMundo* p) override { Borra(p); }

    const char* GetNombreClase(ParteGrabada tipo, const void* parte) override
    {
        if (tipo == PARTE_COMPOR) return compores.GetNombreDeObjeto(static_cast<const Compor*>(parte));
        return "ClaseGuardada";
    }
    void* Crea(ParteGrabada tipo, Bicho*) override { return Nueva(tipo); }
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho*) override
    {
        ParteGuardada* p = static_cast<ParteGuardada*>(parte);
        EXPECT_EQ(p->tipo, tipo);
        return GrabaCargaValor(direccion, &p->valor, flujo);
    }

    std::set<ParteGuardada*> vivas;

private:
    template <class T>
    T* PorNombre(ParteGrabada tipo, const char* clase)
    {
        return std::strcmp(clase, "ClaseGuardada") == 0 ? Opaca<T>(Nueva(tipo)) : nullptr;
    }
    RegistroClases<Compor> compores;
};

// A bicho with every part and most fields set to something other than their defaults.
void Equipa(Bicho& b, PartesGuardadas& partes)
{
    ASSERT_EQ(b.Crea("Equipado", "ALEMAN", "AYU1", nullptr), 0);
    b.posicion = {10.5f, -3.0f, 2.25f};
    b.angulo = 0x12345678u;
    b.escenario = 3;
    for (int32_t i = 0; i < NUM_PALABRAS_ESTADO; ++i) b.estados[i] = 0x100u * static_cast<uint32_t>(i + 1);
    b.vidaMaxima = 120;
    b.vida = 77;
    b.tipoCompor = 30;
    b.contadorParpadeo = 4;
    b.colorFlash[1] = 200;
    b.modoSilueta = 2;
    b.palabraFinal = 9;
    b.nombreInventarioPropio = 1;
    b.nombreObjetoEspecial = new char[9];
    std::strcpy(b.nombreObjetoEspecial, "FOTO.JPG");
    b.dimCuadricula = new DimCuadricula{2, 3, 41};
    int32_t valor = 1;
    b.habitaculo = Opaca<Habitaculo>(partes.Nueva(PARTE_HABITACULO, valor++));
    b.apuntador = Opaca<ApuntadorArma>(partes.Nueva(PARTE_APUNTADOR, valor++));
    b.ocupantes = Opaca<OcupantesRemolque>(partes.Nueva(PARTE_OCUPANTES, valor++));
    b.animador = Opaca<Animador>(partes.Nueva(PARTE_ANIMADOR, valor++));
    b.objetoMundo = Opaca<ObjetoMundo>(partes.Nueva(PARTE_OBJETO_MUNDO, valor++));
    b.silueta = Opaca<ObjetoMundo>(partes.Nueva(PARTE_SILUETA, valor++));
    ASSERT_EQ(b.SetCompor(partes.CreaCompor("ComporPrueba")), 0);
    b.vista = Opaca<Vista>(partes.Nueva(PARTE_VISTA, valor++));
    b.motor = Opaca<Motor>(partes.Nueva(PARTE_MOTOR, valor++));
    b.zonaSeleccion = partes.ServiciosBicho::CreaCilindro(12.0f, 40.0f);
    ASSERT_NE(b.zonaSeleccion, nullptr);
    b.volumenColision = partes.ServiciosBicho::CreaVolumenColision("Cilindro");
    ASSERT_NE(b.volumenColision, nullptr);
    for (int32_t i = 0; i < 2; ++i) b.acciones.Anade(Opaca<Accion>(partes.Nueva(PARTE_ACCION, valor++)));
    b.oido = Opaca<Oido>(partes.Nueva(PARTE_OIDO, valor++));
    b.olfato = Opaca<Olfato>(partes.Nueva(PARTE_OLFATO, valor++));
    b.datosAproximacion = Opaca<DatosAproximacion>(partes.Nueva(PARTE_APROXIMACION, valor++));
    b.pasajero = Opaca<PasajeroBicho>(partes.Nueva(PARTE_PASAJERO, valor++));
    b.contadoresAcoso = Opaca<ContadoresAcoso>(partes.Nueva(PARTE_ACOSO, valor++));
    b.estadoLogico = Opaca<EstadoLogico>(partes.Nueva(PARTE_ESTADO_LOGICO, valor++));
    b.objetosPortados = Opaca<ObjetosPortados>(partes.Nueva(PARTE_PORTADOS, valor++));
    b.mochila = Opaca<Mochila>(partes.Nueva(PARTE_MOCHILA, valor++));
}

Bytes Graba(Bicho& b)
{
    FlujoEscrituraMemoria flujo(256, 256);
    EXPECT_EQ(b.Graba(GRABA, &flujo), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return Bytes(datos, datos + n);
}

int32_t Carga(Bicho& b, const Bytes& bytes)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return b.Graba(CARGA, &flujo);
}

TEST(BichoGraba, AFullyEquippedBichoSavesAgainToTheSameBytes)
{
    PartesGuardadas partes;
    Bytes primera;
    {
        Bicho original;
        Equipa(original, partes);
        original.PonEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES);
        primera = Graba(original);
    }
    Bicho leido;
    ASSERT_EQ(Carga(leido, primera), 0);
    EXPECT_TRUE(leido.IsCargado());
    EXPECT_STREQ(leido.GetNombre(), "Equipado");
    EXPECT_EQ(leido.vida, 77);
    EXPECT_STREQ(leido.nombreObjetoEspecial, "FOTO.JPG");
    ASSERT_NE(leido.GetCompor(), nullptr);
    EXPECT_EQ(leido.GetCompor()->GetDueno(), nullptr) << "the owner is bound later, by name through the world";
    ASSERT_NE(leido.zonaSeleccion, nullptr);
    // Loading clears the order-dispatching bit however it was saved.
    EXPECT_FALSE(leido.IsEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES));
    leido.PonEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES);
    EXPECT_EQ(Graba(leido), primera);
}

TEST(BichoGraba, NotLoadedIsOneZeroByteAndNoPartsAreEmptyNames)
{
    PartesGuardadas partes;
    Bicho vacio;
    EXPECT_EQ(Graba(vacio), Bytes{0});
    Bicho desnudo;
    ASSERT_EQ(desnudo.Crea("Desnudo", "NEUTRAL", nullptr, nullptr), 0);
    const Bytes bytes = Graba(desnudo);
    EXPECT_EQ(std::memcmp(bytes.data() + 1, "BICH", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 4, "BICH", 4), 0);
    Bicho leido;
    ASSERT_EQ(Carga(leido, bytes), 0);
    EXPECT_EQ(leido.animador, nullptr);
    EXPECT_EQ(leido.GetCompor(), nullptr);
    EXPECT_EQ(Graba(leido), bytes);
}

TEST(BichoGraba, EveryShortenedRecordIsRefusedAndLeavesNoParts)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        Bicho b;
        EXPECT_EQ(Carga(b, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), 1) << n;
        EXPECT_FALSE(b.IsCargado()) << n;
        EXPECT_TRUE(partes.vivas.empty()) << n;
    }
}

TEST(BichoGraba, WrongMarkersUnknownClassesAndImpossibleCountsAreRefused)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    auto busca = [&](const char* texto, std::size_t desde) {
        for (std::size_t i = desde; i + std::strlen(texto) <= bytes.size(); ++i)
            if (std::memcmp(bytes.data() + i, texto, std::strlen(texto)) == 0) return i;
        return bytes.size();
    };
    const std::size_t comp = busca("COMP", 0);
    const std::size_t clase = busca("ClaseGuardada", 0);
    const std::size_t cierre = bytes.size() - 4;
    ASSERT_LT(comp, bytes.size());
    ASSERT_LT(clase, bytes.size());
    for (std::size_t posicion : {std::size_t{1}, comp, busca("COMP", comp + 4), cierre, clase}) {
        Bytes corrupto = bytes;
        corrupto[posicion] ^= 0x20;
        Bicho b;
        EXPECT_EQ(Carga(b, corrupto), 1) << posicion;
        EXPECT_FALSE(b.IsCargado());
        EXPECT_TRUE(partes.vivas.empty());
    }
}

TEST(BichoGraba, ActionCountIsBoundedBeforeAnythingIsMade)
{
    PartesGuardadas partes;
    Bicho original;
    ASSERT_EQ(original.Crea("Acciones", "NEUTRAL", nullptr, nullptr), 0);
    original.acciones.Anade(Opaca<Accion>(partes.Nueva(PARTE_ACCION, 5)));
    const Bytes bytes = Graba(original);
    // The count sits just before the one action's class name.
    const char* nombre = "ClaseGuardada";
    std::size_t i = 0;
    while (std::memcmp(bytes.data() + i, nombre, std::strlen(nombre)) != 0) ++i;
    const std::size_t cuenta = i - 8;
    for (int32_t valor : {-1, 1025, 0x7FFFFFFF, 3}) {
        Bytes corrupto = bytes;
        std::memcpy(corrupto.data() + cuenta, &valor, 4);
        Bicho b;
        EXPECT_EQ(Carga(b, corrupto), 1) << valor;
        EXPECT_TRUE(partes.vivas.size() == 1u) << valor;
    }
}

TEST(BichoGraba, PartsNobodyCanMakeFailTheLoad)
{
    PartesGuardadas partes;
    Bytes bytes;
    {
        Bicho original;
        Equipa(original, partes);
        bytes = Graba(original);
    }
    // Without the face of the parts' builders, a present part cannot be made.
    PonServiciosGrabaBicho(nullptr);
    Bicho b;
    EXPECT_EQ(Carga(b, bytes), 1);
    EXPECT_FALSE(b.IsCargado());
    PonServiciosGrabaBicho(&partes);
}

// Counts the world objects it makes and frees.
class ObjetosContados : public ServiciosBicho {
public:
    ObjetoMundo* CreaObjetoMundoVacio() override
    {
        ++hechos;
        return new ObjetoMundo;
    }
    void DestruyeObjetoMundo(ObjetoMundo* o) override
    {
        ++liberados;
        o->Destruye();
        delete o;
    }
    int32_t hechos = 0, liberados = 0;
};

// A saved world object and silhouette are made, on load, by the parts face that frees them: a face
// that makes no world objects cannot read such a record and leaves nothing behind.
TEST(BichoGraba, SavedWorldObjectsComeFromTheFaceThatFreesThem)
{
    ObjetosContados objetos;
    PonServiciosBicho(&objetos);
    Bytes bytes;
    {
        Bicho original;
        ASSERT_EQ(original.Crea("ConObjeto", "NEUTRAL", nullptr, nullptr), 0);
        original.objetoMundo = objetos.CreaObjetoMundoVacio();
        original.silueta = objetos.CreaObjetoMundoVacio();
        bytes = Graba(original);
    }
    EXPECT_EQ(objetos.liberados, 2);
    {
        Bicho leido;
        ASSERT_EQ(Carga(leido, bytes), 0);
        EXPECT_EQ(objetos.hechos, 4);
        EXPECT_NE(leido.objetoMundo, nullptr);
        EXPECT_NE(leido.silueta, nullptr);
        EXPECT_EQ(Graba(leido), bytes);
    }
    EXPECT_EQ(objetos.liberados, 4);
    PonServiciosBicho(nullptr);
    Bicho b;
    EXPECT_EQ(Carga(b, bytes), 1);
    EXPECT_FALSE(b.IsCargado());
    EXPECT_EQ(b.objetoMundo, nullptr);
}

}  // namespace

namespace {

TEST(BichoGrabaSemilla, TheFuzzSeedOfABareBichoLoadsAndSavesBackTheSame)
{
    FILE* fichero = std::fopen(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/RegistroBicho/desnudo", "rb");
    ASSERT_NE(fichero, nullptr);
    Bytes bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), fichero));
    std::fclose(fichero);
    Bicho b;
    ASSERT_EQ(Carga(b, bytes), 0);
    EXPECT_STREQ(b.GetNombre(), "Semilla");
    EXPECT_EQ(b.vida, 80);
    EXPECT_EQ(Graba(b), bytes);
}

}  // namespace
