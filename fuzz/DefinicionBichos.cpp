// Fuzz target: entity definitions. The bytes are a tagged data text whose "BICHOS" list (or, when
// it has none, whose root) holds definitions; each is read into a bicho, ticked once and deleted.
// The parts built later stand in as small records (a part whose node has "FALLA" refuses its
// configuration), so that the reader's paths through them are walked; the behaviour of the row
// "ComporUsuario" is a small one of the target's. Animators, placed objects, actions, volumes,
// zones, carried items, backpacks and trailer occupants are the game's own. A definition that does
// not read must fail cleanly and leave nothing alive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

int s_vivas = 0;

struct Parte {
    Parte() { ++s_vivas; }
    ~Parte() { --s_vivas; }
};

class ComporFuzz : public Compor {
public:
    ComporFuzz() { ++s_vivas; }
    ~ComporFuzz() override { --s_vivas; }
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        Compor::Inicializa(nodo);
        return nodo->GetBool("FALLA", false) ? 1 : 0;
    }
};

template <class T>
T* Nueva()
{
    return reinterpret_cast<T*>(new Parte);
}
template <class T>
void Borra(T* p)
{
    delete reinterpret_cast<Parte*>(p);
}
int32_t Falla(const NodoDatos* n) { return n == nullptr || n->GetBool("FALLA", false) ? 1 : 0; }
bool Conocida(const char* clase) { return clase[0] != '\0' && clase[0] != 'X'; }

// The parts built later: the motor, the senses, the passenger part and cabin, the approach data
// and the logical state. The senses and the behaviours are made through their class registries, whose rows ("VistaTriangular", "Oido", "Olfato", "ComporUsuario") are
// filled here for the run.
class PartesFuzz : public ServiciosMotorBicho,
                   public ServiciosSentidosBicho,
                   public ServiciosVehiculoBicho,
                   public ServiciosNavegacionBicho {
public:
    Motor* CreaMotor(const char* c) override { return Conocida(c) ? Nueva<Motor>() : nullptr; }
    int32_t ConfiguraVista(Vista*, const NodoDatos* n, Bicho*) override { return Falla(n); }
    void DestruyeVista(Vista* p) override { Borra(p); }
    void DestruyeOido(Oido* p) override { Borra(p); }
    void DestruyeOlfato(Olfato* p) override { Borra(p); }
    int32_t ConfiguraMotor(Motor*, const NodoDatos* n, Bicho*) override { return Falla(n); }
    void DestruyeMotor(Motor* p) override { Borra(p); }
    PasajeroBicho* CreaPasajero() override { return Nueva<PasajeroBicho>(); }
    int32_t InicializaPasajero(PasajeroBicho*, Bicho*, const NodoDatos* n) override { return Falla(n); }
    void DestruyePasajero(PasajeroBicho* p) override { Borra(p); }
    Habitaculo* CreaHabitaculo(Bicho*, const NodoDatos* n) override { return Falla(n) ? nullptr : Nueva<Habitaculo>(); }
    void DestruyeHabitaculo(Habitaculo* p) override { Borra(p); }
    DatosAproximacion* LeeDatosAproximacion(const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Nueva<DatosAproximacion>();
    }
    void DestruyeDatosAproximacion(DatosAproximacion* p) override { Borra(p); }
    EstadoLogico* CreaEstadoLogico(const NodoDatos* n, Bicho*) override
    {
        return Falla(n) ? nullptr : Nueva<EstadoLogico>();
    }
    void DestruyeEstadoLogico(EstadoLogico* p) override { Borra(p); }
};

template <class T>
IdentidadClase IdentidadParte(const T*)
{
    return &typeid(Parte);
}
template <class T>
void BorraFila(T* p)
{
    Borra(p);
}

// A registry row filled for the run, and put back.
template <class Base>
class Fila {
public:
    Fila(EntradaRegistro<Base>* f, EntradaRegistro<Base> nueva) : fila(f)
    {
        if (fila == nullptr) return;
        antes = *fila;
        nueva.nombre = fila->nombre;
        *fila = nueva;
    }
    ~Fila()
    {
        if (fila != nullptr) *fila = antes;
    }

private:
    EntradaRegistro<Base>* fila;
    EntradaRegistro<Base> antes{};
};

struct Filas {
    Fila<Vista> vista{RegistroVista::BuscaEntrada("VistaTriangular"),
                      {"", &Nueva<Vista>, &BorraFila<Vista>, &IdentidadParte<Vista>, nullptr}};
    Fila<Oido> oido{RegistroOido::BuscaEntrada("Oido"),
                    {"", &Nueva<Oido>, &BorraFila<Oido>, &IdentidadParte<Oido>, nullptr}};
    Fila<Olfato> olfato{RegistroOlfato::BuscaEntrada("Olfato"),
                        {"", &Nueva<Olfato>, &BorraFila<Olfato>, &IdentidadParte<Olfato>, nullptr}};
    Fila<Compor> compor{RegistroCompor::BuscaEntrada("ComporUsuario"), Entrada<ComporFuzz, Compor>("")};
    // The soldier's senses read the vision's lists themselves, which the stand-in vision lacks.
    Fila<Compor> soldado{RegistroCompor::BuscaEntrada("ComporAlemanScript"), Entrada<ComporFuzz, Compor>("")};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return 0;
    const NodoDatos* raiz = fichero.GetRaiz();
    const NodoDatos* lista = raiz->GetHijo("BICHOS");
    PartesFuzz partes;
    Filas filas;
    PonServiciosMotorBicho(&partes);
    PonServiciosSentidosBicho(&partes);
    PonServiciosVehiculoBicho(&partes);
    PonServiciosNavegacionBicho(&partes);
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 1;
    for (int32_t i = 0; i < n && i < 256; ++i) {
        const NodoDatos* definicion = lista != nullptr ? lista->GetHijoIndice(i) : raiz;
        if (definicion == nullptr) continue;
        auto bicho = std::make_unique<Bicho>();
        if (bicho->Lee(definicion) == 0) {
            bicho->PreparaEnMundo();
            bicho->Actualiza();
        } else if (s_vivas != 0) {
            __builtin_trap();  // a failed read left a part alive
        }
    }
    PonServiciosNavegacionBicho(nullptr);
    PonServiciosVehiculoBicho(nullptr);
    PonServiciosSentidosBicho(nullptr);
    PonServiciosMotorBicho(nullptr);
    if (s_vivas != 0) __builtin_trap();
    return 0;
}
