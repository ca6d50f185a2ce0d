#include "Main/Arranque/ArmasPrueba.h"

#include "Main/Arranque/LineasGuion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t kMaximoTicksFase = 100000;
constexpr int32_t kMaximoFases = 64;

bool Entero(const std::string& texto, int32_t minimo, int32_t maximo, int32_t& valor)
{
    if (texto.empty() || texto.size() > 9) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    valor = std::atoi(texto.c_str());
    return valor >= minimo && valor <= maximo;
}

std::string Nombre(const Bicho* b) { return b != nullptr && b->GetNombre() != nullptr ? b->GetNombre() : "-"; }

std::string Punto(const Vector3D& p)
{
    char texto[96];
    std::snprintf(texto, sizeof texto, "%.2f %.2f %.2f", double(p.x), double(p.y), double(p.z));
    return texto;
}

}  // namespace

bool LeeGuionArmas(const std::string& texto, GuionArmas& guion, std::string& error)
{
    GuionArmas leido;
    const bool bien = LeeLineasGuion(
        texto, error, [&](const std::string& clave, const std::vector<std::string>& resto) -> const char* {
            if (clave == "TEMPORIZADOR") {
                if (resto.empty() || resto.size() > size_t(kMaximoFases)) return "TEMPORIZADOR wants 1 to 64 F:T";
                leido.fases.clear();
                for (const std::string& p : resto) {
                    const size_t dos = p.find(':');
                    FaseGuionArmas f;
                    if (dos == std::string::npos || !Entero(p.substr(0, dos), 0, 3, f.fase) ||
                        !Entero(p.substr(dos + 1), 1, kMaximoTicksFase, f.ticks))
                        return "a phase is F:T, F 0 to 3 and T 1 to 100000";
                    leido.fases.push_back(f);
                }
            } else if (clave == "ENFRIAMIENTO") {
                if (resto.size() != 1 || !Entero(resto[0], 0, kMaximoTicksFase, leido.enfriamiento))
                    return "ENFRIAMIENTO wants a number 0 to 100000";
            } else if (clave == "DISPARO") {
                if (resto.size() != 1 || (resto[0] != "SI" && resto[0] != "NO")) return "DISPARO wants SI or NO";
                leido.conDisparo = resto[0] == "SI";
            } else if (clave == "RAFAGA") {
                if (resto.size() != 1 || !Entero(resto[0], 1, 3, leido.rafaga)) return "RAFAGA wants 1, 2 or 3";
            } else {
                return "unknown entry";
            }
            return nullptr;
        });
    if (bien) guion = std::move(leido);
    return bien;
}

// A shot object: its class and owner.
struct ArmasPrueba::Tiro {
    std::string clase;
    Bicho* dueno = nullptr;
    bool vivo = true;
};

// A timer: its owner, the phase it is in, the ticks left of it and the script's step.
struct ArmasPrueba::Reloj {
    Bicho* dueno = nullptr;
    int32_t fase = 0;
    int32_t restantes = 0;
    size_t paso = 0;
    int32_t rafaga = 2;
    bool vivo = true;
    // The owner's activity and its state when last written (a scripted soldier's).
    int32_t actividad = -1;
    int32_t estadoActividad = -1;
};

ArmasPrueba::ArmasPrueba(GuionArmas g, std::function<int32_t()> t, std::function<void(const std::string&)> e)
    : guion(std::move(g)), tick(std::move(t)), escribe(std::move(e))
{}

ArmasPrueba::~ArmasPrueba() = default;

bool ArmasPrueba::IsParteLlena(const char*) const { return true; }

ArmasPrueba::Tiro* ArmasPrueba::DeDisparo(Disparo* d) const
{
    for (const auto& t : tiros)
        if (reinterpret_cast<Disparo*>(t.get()) == d && t->vivo) return t.get();
    return nullptr;
}

ArmasPrueba::Reloj* ArmasPrueba::DeTemporizador(TemporizadorDisparo* t) const
{
    for (const auto& r : relojes)
        if (reinterpret_cast<TemporizadorDisparo*>(r.get()) == t && r->vivo) return r.get();
    return nullptr;
}

void ArmasPrueba::Escribe(const char* llamada, const Bicho* dueno, const std::string& resto)
{
    std::string linea = "Prueba: armas " + std::to_string(tick ? tick() : 0) + " " + llamada + " " + Nombre(dueno);
    if (!resto.empty()) linea += " " + resto;
    if (escribe) escribe(linea);
}

// ---- Shot objects -------------------------------------------------------------------------------

Disparo* ArmasPrueba::CreaDisparo(const char* clase)
{
    Escribe("CreaDisparo", nullptr, clase != nullptr ? clase : "-");
    if (!guion.conDisparo) return nullptr;
    tiros.push_back(std::make_unique<Tiro>());
    tiros.back()->clase = clase != nullptr ? clase : "";
    return reinterpret_cast<Disparo*>(tiros.back().get());
}

int32_t ArmasPrueba::IniciaDisparo(Disparo* d, Bicho* dueno)
{
    Tiro* t = DeDisparo(d);
    if (t == nullptr) return 1;
    t->dueno = dueno;
    Escribe("IniciaDisparo", dueno, t->clase);
    return 0;
}

void ArmasPrueba::LiberaDisparo(Disparo* d)
{
    if (Tiro* t = DeDisparo(d)) Escribe("LiberaDisparo", t->dueno, t->clase);
}

void ArmasPrueba::DestruyeDisparo(Disparo* d)
{
    Tiro* t = DeDisparo(d);
    if (t == nullptr) return;
    t->vivo = false;
    tiros.erase(std::remove_if(tiros.begin(), tiros.end(), [](const auto& x) { return !x->vivo; }), tiros.end());
}

// ---- The timer ----------------------------------------------------------------------------------

TemporizadorDisparo* ArmasPrueba::CreaTemporizador()
{
    relojes.push_back(std::make_unique<Reloj>());
    relojes.back()->rafaga = guion.rafaga;
    // Idle until it is started.
    relojes.back()->paso = guion.fases.size();
    return reinterpret_cast<TemporizadorDisparo*>(relojes.back().get());
}

void ArmasPrueba::DestruyeTemporizador(TemporizadorDisparo* t)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr) return;
    r->vivo = false;
    relojes.erase(std::remove_if(relojes.begin(), relojes.end(), [](const auto& x) { return !x->vivo; }),
                  relojes.end());
}

void ArmasPrueba::VinculaTemporizador(TemporizadorDisparo* t, Bicho* dueno)
{
    if (Reloj* r = DeTemporizador(t)) r->dueno = dueno;
}

void ArmasPrueba::LimpiaTemporizador(TemporizadorDisparo* t)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr) return;
    r->fase = 0;
    r->restantes = 0;
    r->paso = guion.fases.size();
}

void ArmasPrueba::IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr) return;
    Escribe("IniciaTemporizador", r->dueno, std::to_string(tipoArma));
    r->paso = 0;
    r->fase = guion.fases.empty() ? 0 : guion.fases[0].fase;
    r->restantes = guion.fases.empty() ? 0 : guion.fases[0].ticks;
    // A timer that starts firing fires on its next evaluation: its first phase counts from here.
    Escribe("fase", r->dueno, std::to_string(r->fase));
}

int32_t ArmasPrueba::GetFase(TemporizadorDisparo* t)
{
    const Reloj* r = DeTemporizador(t);
    return r != nullptr ? r->fase : 0;
}

int32_t ArmasPrueba::GetEnfriamiento(TemporizadorDisparo* t)
{
    return DeTemporizador(t) != nullptr ? guion.enfriamiento : 0;
}

void ArmasPrueba::PasoTemporizador(TemporizadorDisparo* t)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr) return;
    // The shooter's owner as the handler sees it each tick: a soldier's activity and its state.
    if (const auto* soldado =
            r->dueno != nullptr ? dynamic_cast<const ComporAlemanScript*>(r->dueno->GetCompor()) : nullptr) {
        const BloquePublicoSoldado& b = soldado->GetBloque();
        const int32_t actividad = b.estado == SOLDADO_ACTIVIDAD ? b.actividad : 0;
        const int32_t estado = b.estado == SOLDADO_ACTIVIDAD ? b.faseActividad : 0;
        if (actividad != r->actividad || estado != r->estadoActividad) {
            r->actividad = actividad;
            r->estadoActividad = estado;
            Escribe("actividad", r->dueno, std::to_string(actividad) + " estado " + std::to_string(estado));
        }
    }
    if (r->paso >= guion.fases.size()) return;
    if (--r->restantes > 0) return;
    ++r->paso;
    const int32_t antes = r->fase;
    r->fase = r->paso < guion.fases.size() ? guion.fases[r->paso].fase : 0;
    r->restantes = r->paso < guion.fases.size() ? guion.fases[r->paso].ticks : 0;
    if (r->fase != antes) Escribe("fase", r->dueno, std::to_string(r->fase));
}

int32_t ArmasPrueba::GetModoRafaga(TemporizadorDisparo* t)
{
    const Reloj* r = DeTemporizador(t);
    return r != nullptr ? r->rafaga : 2;
}

void ArmasPrueba::SetModoRafaga(TemporizadorDisparo* t, int32_t modo)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr || r->rafaga == modo) return;
    r->rafaga = modo;
    Escribe("SetModoRafaga", r->dueno, std::to_string(modo));
}

int32_t ArmasPrueba::SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion, FlujoGrabaCarga* flujo)
{
    Reloj* r = DeTemporizador(t);
    if (r == nullptr || flujo == nullptr) return 1;
    int32_t fase = r->fase, restantes = r->restantes, rafaga = r->rafaga;
    int32_t actividad = r->actividad, estado = r->estadoActividad;
    uint32_t paso = static_cast<uint32_t>(r->paso);
    if (GrabaCargaValor(direccion, &fase, flujo) || GrabaCargaValor(direccion, &restantes, flujo) ||
        GrabaCargaValor(direccion, &paso, flujo) || GrabaCargaValor(direccion, &rafaga, flujo) ||
        GrabaCargaValor(direccion, &actividad, flujo) || GrabaCargaValor(direccion, &estado, flujo))
        return 1;
    if (direccion != 0) return 0;
    if (fase < 0 || fase > 3 || restantes < 0 || restantes > kMaximoTicksFase || paso > guion.fases.size() ||
        rafaga < 1 || rafaga > 3 || actividad < -1 || estado < -1)
        return 1;
    r->fase = fase;
    r->restantes = restantes;
    r->paso = paso;
    r->rafaga = rafaga;
    r->actividad = actividad;
    r->estadoActividad = estado;
    return 0;
}

// ---- The firing forms ---------------------------------------------------------------------------

void ArmasPrueba::DisparaRecto(Disparo* d)
{
    if (const Tiro* t = DeDisparo(d)) Escribe("DisparaRecto", t->dueno);
}

void ArmasPrueba::DisparaAPosicion(Disparo* d, const Vector3D& punto, PoligonoMapa*, int32_t otraEscena)
{
    if (const Tiro* t = DeDisparo(d))
        Escribe("DisparaAPosicion", t->dueno, Punto(punto) + " escena " + std::to_string(otraEscena));
}

void ArmasPrueba::DisparaABicho(Disparo* d, Bicho* objetivo, int32_t otraEscena)
{
    if (const Tiro* t = DeDisparo(d))
        Escribe("DisparaABicho", t->dueno, Nombre(objetivo) + " escena " + std::to_string(otraEscena));
}

void ArmasPrueba::DisparaAObjeto(Disparo* d, Dummy* objeto, int32_t otraEscena)
{
    if (const Tiro* t = DeDisparo(d))
        Escribe("DisparaAObjeto", t->dueno,
                Nombre(objeto != nullptr ? objeto->dueno : nullptr) + " escena " + std::to_string(otraEscena));
}

void ArmasPrueba::DisparaAPuntoLibre(Disparo* d, const Vector3D& punto, int32_t otraEscena)
{
    if (const Tiro* t = DeDisparo(d))
        Escribe("DisparaAPuntoLibre", t->dueno, Punto(punto) + " escena " + std::to_string(otraEscena));
}
