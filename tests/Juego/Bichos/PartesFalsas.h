#pragma once
// Recording stand-ins for the parts a bicho owns and the game around it: every part is a small
// record handed to the bicho as an opaque pointer of the part's class, and every call the bicho
// makes on a part (or on the world, the mission, the character tables) is written to one log as
// "<part>.<operation>", so that a test can read the order of a tick or of a read step by step.
//
// Behaviours are real `Compor` classes made by name from a small registry of test classes, and
// log into the same record.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Registros/RegistroClases.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace prueba_bichos {

// Where every stand-in writes.
inline std::vector<std::string>& Registro()
{
    static std::vector<std::string> registro;
    return registro;
}
inline void Anota(const std::string& texto) { Registro().push_back(texto); }

// A behaviour that logs every call the bicho makes on it.
class ComporGrabador : public Compor {
public:
    ComporGrabador() { ++vivos; }
    ~ComporGrabador() override
    {
        --vivos;
        Anota("compor.~");
    }
    void Actualiza() override { Anota("compor.Actualiza"); }
    void RecibeEvento(int32_t codigo, void*) override { Anota("compor.RecibeEvento " + std::to_string(codigo)); }
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        Anota("compor.Inicializa");
        Compor::Inicializa(nodo);
        return nodo != nullptr && nodo->GetBool("FALLA", false) ? 1 : 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        Anota("compor.SetDueno");
        return Compor::SetDueno(b);
    }
    void PublicaTipo() override { Anota("compor.PublicaTipo"); }
    void PostActualiza() override { Anota("compor.PostActualiza"); }
    static inline int vivos = 0;
};

// A behaviour that refuses every owner.
class ComporSinDueno : public ComporGrabador {
public:
    int32_t SetDueno(Bicho*) override
    {
        Anota("compor.SetDueno");
        return 1;
    }
};

inline EntradaRegistro<Compor> g_comporPrueba[] = {
    Entrada<ComporGrabador, Compor>("ComporPrueba"),
    Entrada<ComporSinDueno, Compor>("ComporSinDueno"),
    EntradaPendiente<Compor>("ComporFuturo"),
};

// A part: its kind, and whether the reader's configuration of it fails.
struct ParteFalsa {
    std::string tipo;
};

template <class T>
T* Opaca(ParteFalsa* p)
{
    return reinterpret_cast<T*>(p);
}
template <class T>
ParteFalsa* Real(const T* p)
{
    return reinterpret_cast<ParteFalsa*>(const_cast<T*>(p));
}

// Every part the bicho can own exists; class names that start with "Desconocido" are unknown,
// and a configuration node with "FALLA" 1 fails.
class ServiciosGrabadores : public ServiciosBicho {
public:
    ServiciosGrabadores() : compores(g_comporPrueba)
    {
        Registro().clear();
        PonServiciosBicho(this);
    }
    ~ServiciosGrabadores() override
    {
        PonServiciosBicho(nullptr);
        EXPECT_TRUE(vivas.empty()) << "parts left alive: " << vivas.size();
        for (ParteFalsa* p : vivas) delete p;
    }

    ParteFalsa* Nueva(const std::string& tipo)
    {
        ParteFalsa* p = new ParteFalsa{tipo};
        vivas.insert(p);
        Anota(tipo + ".Crea");
        return p;
    }
    template <class T>
    void Destruye(T* parte)
    {
        ParteFalsa* p = Real(parte);
        Anota(p->tipo + ".Destruye");
        EXPECT_EQ(vivas.erase(p), 1u) << p->tipo << " destroyed twice or never made";
        delete p;
    }
    template <class T>
    T* PorNombre(const std::string& tipo, const char* clase)
    {
        if (std::string(clase).rfind("Desconocido", 0) == 0) return nullptr;
        return Opaca<T>(Nueva(tipo));
    }
    static int32_t Falla(const NodoDatos* n) { return n == nullptr || n->GetBool("FALLA", false) ? 1 : 0; }
    template <class T>
    void Op(const T* parte, const std::string& operacion)
    {
        Anota(Real(parte)->tipo + "." + operacion);
    }

    Compor* CreaCompor(const char* clase) override { return compores.CreaPorNombre(clase); }
    VolumenColision* CreaVolumenColision(const char* c) override { return PorNombre<VolumenColision>("volumen", c); }
    FormaVolumen* CreaFormaVolumen(const char* c) override { return PorNombre<FormaVolumen>("zona", c); }
    Vista* CreaVista(const char* c) override { return PorNombre<Vista>("vista", c); }
    Oido* CreaOido(const char* c) override { return PorNombre<Oido>("oido", c); }
    Olfato* CreaOlfato(const char* c) override { return PorNombre<Olfato>("olfato", c); }
    Motor* CreaMotor(const char* c) override { return PorNombre<Motor>("motor", c); }
    Animador* CreaAnimador(const char* c) override { return PorNombre<Animador>("animador", c); }
    Accion* CreaAccion(const char* c) override { return PorNombre<Accion>("accion", c); }

    int32_t LeeVolumenColision(VolumenColision* v, const NodoDatos* n) override { return Op(v, "Lee"), Falla(n); }
    void DestruyeVolumenColision(VolumenColision* v) override { Destruye(v); }
    int32_t LeeFormaVolumen(FormaVolumen* f, const NodoDatos* n) override { return Op(f, "Lee"), Falla(n); }
    FormaVolumen* CreaCilindro(float radio, float altura) override
    {
        radioCilindro = radio;
        alturaCilindro = altura;
        return Opaca<FormaVolumen>(Nueva("zona"));
    }
    void ActualizaZonaSeleccion(Bicho*) override { Anota("zona.Sigue"); }
    void DestruyeFormaVolumen(FormaVolumen* f) override { Destruye(f); }

    int32_t ConfiguraVista(Vista* v, const NodoDatos* n, Bicho*) override { return Op(v, "Configura"), Falla(n); }
    void IniciaVista(Vista* v) override { Op(v, "Inicia"); }
    void ActualizaVista(Vista* v) override { Op(v, "Actualiza"); }
    void DestruyeVista(Vista* v) override { Destruye(v); }
    void VinculaOido(Oido* o, Bicho*) override { Op(o, "Vincula"); }
    void ActivaOido(Oido* o, bool si) override { Op(o, si ? "Activa" : "Desactiva"); }
    void ActualizaOido(Oido* o) override { Op(o, "Actualiza"); }
    void DestruyeOido(Oido* o) override { Destruye(o); }
    void VinculaOlfato(Olfato* o, Bicho*, float alcance) override
    {
        alcanceOlfato = alcance;
        Op(o, "Vincula");
    }
    void ActivaOlfato(Olfato* o, bool si) override { Op(o, si ? "Activa" : "Desactiva"); }
    void ActualizaOlfato(Olfato* o) override { Op(o, "Actualiza"); }
    void DestruyeOlfato(Olfato* o) override { Destruye(o); }

    int32_t ConfiguraMotor(Motor* m, const NodoDatos* n, Bicho*) override { return Op(m, "Configura"), Falla(n); }
    void IniciaMotor(Motor* m) override { Op(m, "Inicia"); }
    void InicioTickMotor(Motor* m) override { Op(m, "InicioTick"); }
    void TrasCargaMotor(Motor* m) override { Op(m, "TrasCarga"); }
    bool IsSueloMarcadoMotor(Motor* m) override { return Op(m, "IsSueloMarcado"), sueloMarcadoMotor; }
    void DestruyeMotor(Motor* m) override { Destruye(m); }

    PasajeroBicho* CreaPasajero() override { return Opaca<PasajeroBicho>(Nueva("pasajero")); }
    int32_t InicializaPasajero(PasajeroBicho* p, Bicho*, const NodoDatos* n) override
    {
        return Op(p, "Inicializa"), Falla(n);
    }
    void IniciaPasajero(PasajeroBicho* p) override { Op(p, "Inicia"); }
    void ActualizaPasajero(PasajeroBicho* p) override { Op(p, "Actualiza"); }
    void TrasCargaPasajero(PasajeroBicho* p) override { Op(p, "TrasCarga"); }
    void DestruyePasajero(PasajeroBicho* p) override { Destruye(p); }
    Habitaculo* CreaHabitaculo(Bicho*, const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Opaca<Habitaculo>(Nueva("habitaculo"));
    }
    void IniciaHabitaculo(Habitaculo* h) override { Op(h, "Inicia"); }
    void ActualizaHabitaculo(Habitaculo* h) override { Op(h, "Actualiza"); }
    void DestruyeHabitaculo(Habitaculo* h) override { Destruye(h); }

    int32_t ConfiguraAnimador(Animador* a, const char*, const NodoDatos* n, int32_t) override
    {
        return Op(a, "Configura"), Falla(n);
    }
    void SetDuenoAnimador(Animador* a, Bicho*) override { Op(a, "SetDueno"); }
    void IniciaAnimador(Animador* a, PoligonoMapa*) override { Op(a, "Inicia"); }
    void ActualizaAnimador(Animador* a, bool marca, PoligonoMapa*, uint32_t, const Vector3D&) override
    {
        Op(a, marca ? "Actualiza marcado" : "Actualiza");
    }
    void SetPasoAutomaticoAnimador(Animador* a, bool si) override { Op(a, si ? "PasoAutomatico" : "PasoManual"); }
    void TrasCargaAnimador(Animador* a) override { Op(a, "TrasCarga"); }
    void IluminaAnimador(Animador* a, const LuzEnPosicion&) override { Op(a, "Ilumina"); }
    void OcultaParteModelo(Animador* a, const char* parte) override { Op(a, std::string("Oculta ") + parte); }
    void DestruyeAnimador(Animador* a) override { Destruye(a); }

    ObjetoMundo* CreaObjetoMundo(int32_t, const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Opaca<ObjetoMundo>(Nueva("objetoMundo"));
    }
    void ActualizaObjetoMundo(ObjetoMundo* o, Bicho*) override { Op(o, "Actualiza"); }
    void IluminaObjetoMundo(ObjetoMundo* o, const LuzEnPosicion&) override { Op(o, "Ilumina"); }
    void RecolocaObjetoMundo(ObjetoMundo* o, Bicho*, bool) override { Op(o, "Recoloca"); }
    void DestruyeObjetoMundo(ObjetoMundo* o) override { Destruye(o); }
    ObjetoMundo* CreaSiluetaBitmap(const NodoDatos* n, int32_t) override
    {
        return Falla(n) ? nullptr : Opaca<ObjetoMundo>(Nueva("silueta"));
    }
    ObjetoMundo* CreaSiluetaZona(FormaVolumen*, Bicho*) override { return Opaca<ObjetoMundo>(Nueva("silueta")); }

    int32_t InicializaAccion(Accion* a, const NodoDatos* n) override { return Op(a, "Inicializa"), Falla(n); }
    void SetDuenoAccion(Accion* a, Bicho*) override { Op(a, "SetDueno"); }
    void AccionAlEntrarEnMundo(Accion* a) override { Op(a, "AlEntrarEnMundo"); }
    void ActualizaAccion(Accion* a) override { Op(a, "Actualiza"); }
    void DestruyeAccion(Accion* a) override { Destruye(a); }

    DatosAproximacion* LeeDatosAproximacion(const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Opaca<DatosAproximacion>(Nueva("aproximacion"));
    }
    bool IsDatosAproximacionInicializados(const DatosAproximacion*) override { return true; }
    void DestruyeDatosAproximacion(DatosAproximacion* d) override { Destruye(d); }
    EstadoLogico* CreaEstadoLogico(const NodoDatos* n, Bicho*) override
    {
        return Falla(n) ? nullptr : Opaca<EstadoLogico>(Nueva("estadoLogico"));
    }
    void DestruyeEstadoLogico(EstadoLogico* e) override { Destruye(e); }
    ContadoresAcoso* CreaContadoresAcoso(Bicho*) override { return Opaca<ContadoresAcoso>(Nueva("contadores")); }
    void DestruyeContadoresAcoso(ContadoresAcoso* c) override { Destruye(c); }
    void ReenlazaNavegacion(Bicho*) override { Anota("navegacion.Reenlaza"); }

    ObjetosPortados* CreaObjetosPortados(Bicho*) override
    {
        return fallanPortados ? nullptr : Opaca<ObjetosPortados>(Nueva("portados"));
    }
    void SigueObjetosPortados(ObjetosPortados* o) override { Op(o, "Sigue"); }
    void DestruyeObjetosPortados(ObjetosPortados* o) override { Destruye(o); }
    Mochila* CreaMochila(Bicho*, int32_t columnas, int32_t filas, int32_t grafico) override
    {
        mochila = {columnas, filas, grafico};
        return Opaca<Mochila>(Nueva("mochila"));
    }
    void DestruyeMochila(Mochila* m) override { Destruye(m); }
    OcupantesRemolque* CreaOcupantes(Bicho*) override
    {
        return fallanOcupantes ? nullptr : Opaca<OcupantesRemolque>(Nueva("ocupantes"));
    }
    void SigueOcupantes(OcupantesRemolque* o) override { Op(o, "Sigue"); }
    void DestruyeOcupantes(OcupantesRemolque* o) override { Destruye(o); }

    ApuntadorArma* CreaApuntador() override { return Opaca<ApuntadorArma>(Nueva("apuntador")); }
    int32_t IniciaApuntador(ApuntadorArma* a, Bicho*, const Vector3D&, int32_t, bool mantener) override
    {
        Op(a, mantener ? "Inicia mantenido" : "Inicia");
        return rechazaApuntado ? 1 : 0;
    }
    bool PasoApuntador(ApuntadorArma* a) override
    {
        Op(a, "Paso");
        return pasosApuntador-- > 0;
    }
    void DestruyeApuntador(ApuntadorArma* a) override { Destruye(a); }

    // Scenes: "EXTERIOR" is scene 0, with a floor under every point at height 2; "SOTANO" is
    // scene 1, with geometry but no polygon anywhere but its reference point.
    int32_t GetNumEscenario(const char* n) override
    {
        const std::string e = n;
        return e == "EXTERIOR" ? 0 : e == "SOTANO" ? 1 : -1;
    }
    bool HayGeometria(int32_t e) override { return e == 0 || e == 1; }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t e, const Vector3D&) override { return e == 0 ? Suelo() : nullptr; }
    PoligonoMapa* GetPoligonoEncima(int32_t, const Vector3D&) override { return nullptr; }
    PoligonoMapa* GetPoligonoReferencia(int32_t e, Vector3D& punto) override
    {
        if (e != 1) return nullptr;
        punto = {100.0f, 200.0f, -3.0f};
        return Suelo();
    }
    float GetAlturaEn(const PoligonoMapa*, float, float, float) override { return 2.0f; }
    bool IsSueloMarcado(const PoligonoMapa*) override { return sueloMarcado; }
    int32_t LeeBichos(const NodoDatos* n, Bicho*) override { return Anota("mundo.LeeBichos"), Falla(n); }
    bool IsModoNoche() override { return noche; }
    LuzEnPosicion GetLuzEnPosicion(const Vector3D&, int32_t) override
    {
        Anota("mundo.Luz");
        LuzEnPosicion luz;
        luz.iluminado = iluminado;
        return luz;
    }
    void AnadeIluminado(Luz*, Bicho*) override { Anota("mundo.AnadeIluminado"); }
    bool IsSentidosApagados() override { return sentidosApagados; }
    int32_t GetIdentidadAliado(const char* n) override { return std::string(n) == "Francotirador" ? 2 : -1; }
    bool GetMochilaIdentidad(const char* n, int32_t& c, int32_t& f, int32_t& g) override
    {
        if (std::string(n) != "Comando") return false;
        c = 3, f = 4, g = 2;
        return true;
    }
    uint32_t GetAyudaIdentidad(const char* n) override { return std::string(n) == "Comando" ? 0x434F4D41u : 0u; }
    int32_t GetTipoTraza(const char* n) override { return std::string(n) == "ALEMAN" ? 3 : 0; }

    PoligonoMapa* Suelo() { return Opaca<PoligonoMapa>(&suelo); }

    RegistroClases<Compor> compores;
    std::set<ParteFalsa*> vivas;
    ParteFalsa suelo{"suelo"};
    float radioCilindro = 0.0f, alturaCilindro = 0.0f, alcanceOlfato = 0.0f;
    struct {
        int32_t columnas = 0, filas = 0, grafico = -1;
    } mochila;
    bool sueloMarcado = false, sueloMarcadoMotor = false;
    bool noche = false, iluminado = false, sentidosApagados = false;
    bool fallanPortados = false, fallanOcupantes = false, rechazaApuntado = false;
    int pasosApuntador = 0;
};

// A text of the tagged data format, parsed.
struct DatosLeidos {
    FicheroDatosTexto fichero;
    explicit DatosLeidos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// A definition with a name and a place in scene "EXTERIOR", and the keys given.
inline std::string Definicion(const std::string& claves, const std::string& token = "Bicho1")
{
    return "[ .TOKEN " + token + " .POS [ .ESC EXTERIOR .XYZ ( 1 2 3 ) ] " + claves + " ]";
}

// Every part a bicho can have.
inline const char* const kTodasLasPartes =
    ".VOLCOLISION ( Cilindro [ .RADIO 10 ] ) .VISTA ( VistaTriangular [ .ALCANCE 500 ] ) "
    ".ANIMADOR ( AnimadorHumano [ .X 1 ] ) .MOTOR ( MotorPeaton [ .X 1 ] ) .USAHAB [ .X 1 ] "
    ".ACCIONES ( ( Ac_DejarPisadasLogicas [ .X 1 ] ) ( Ac_DejarPisadasGraficas [ .X 1 ] ) ) "
    ".ZONASELECCION ( Cilindro [ .RADIO 12 ] ) .OIDO ( Oido ) .OLFATO ( Olfato ) .REMOLQUE 1 .CONTENEDOR 1 "
    ".HABITACULO [ .X 1 ] .COMPORTAMIENTO ( ComporPrueba [ .X 1 ] ) .BANDO ALEMAN";

// The calls logged since the last mark, and a new mark.
inline std::vector<std::string> DesdeMarca(size_t& marca)
{
    std::vector<std::string> r(Registro().begin() + static_cast<std::ptrdiff_t>(marca), Registro().end());
    marca = Registro().size();
    return r;
}

}  // namespace prueba_bichos
