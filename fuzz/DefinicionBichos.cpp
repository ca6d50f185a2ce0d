// Fuzz target: entity definitions. The bytes are a tagged data text whose "BICHOS" list (or, when
// it has none, whose root) holds definitions; each is read into a bicho, ticked once and deleted.
// Every part the definitions can name exists, so that the reader's paths through the parts are
// walked; a part whose node has "FALLA" refuses its configuration. Collision volumes and selection
// zones, carried items, backpacks and trailer occupants are the game's own. A definition that does not read must fail
// cleanly and leave nothing alive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ServiciosBicho.h"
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

class PartesFuzz : public ServiciosBicho {
public:
    Compor* CreaCompor(const char* c) override { return Conocida(c) ? new ComporFuzz : nullptr; }
    Vista* CreaVista(const char* c) override { return Conocida(c) ? Nueva<Vista>() : nullptr; }
    Oido* CreaOido(const char* c) override { return Conocida(c) ? Nueva<Oido>() : nullptr; }
    Olfato* CreaOlfato(const char* c) override { return Conocida(c) ? Nueva<Olfato>() : nullptr; }
    Motor* CreaMotor(const char* c) override { return Conocida(c) ? Nueva<Motor>() : nullptr; }
    Animador* CreaAnimador(const char* c) override { return Conocida(c) ? Nueva<Animador>() : nullptr; }
    Accion* CreaAccion(const char* c) override { return Conocida(c) ? Nueva<Accion>() : nullptr; }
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
    int32_t ConfiguraAnimador(Animador*, const char*, const NodoDatos* n, int32_t) override { return Falla(n); }
    void DestruyeAnimador(Animador* p) override { Borra(p); }
    ObjetoMundo* CreaObjetoMundo(int32_t, const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Nueva<ObjetoMundo>();
    }
    void DestruyeObjetoMundo(ObjetoMundo* p) override { Borra(p); }
    ObjetoMundo* CreaSiluetaBitmap(const NodoDatos* n, int32_t) override
    {
        return Falla(n) ? nullptr : Nueva<ObjetoMundo>();
    }
    // The stand-ins are no actions: every hook that receives one is overridden, so that no
    // default reaches into it.
    int32_t InicializaAccion(Accion*, const NodoDatos* n) override { return Falla(n); }
    void SetDuenoAccion(Accion*, Bicho*) override {}
    void AccionAlEntrarEnMundo(Accion*) override {}
    void ActualizaAccion(Accion*) override {}
    void DestruyeAccion(Accion* p) override { Borra(p); }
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
    ContadoresAcoso* CreaContadoresAcoso(Bicho*) override { return Nueva<ContadoresAcoso>(); }
    void DestruyeContadoresAcoso(ContadoresAcoso* p) override { Borra(p); }
    int32_t LeeBichos(const NodoDatos* n, Bicho*) override { return Falla(n); }
    int32_t GetNumEscenario(const char* n) override { return n[0] != '\0' ? 0 : -1; }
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
    PonServiciosBicho(&partes);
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
    PonServiciosBicho(nullptr);
    if (s_vivas != 0) __builtin_trap();
    return 0;
}
