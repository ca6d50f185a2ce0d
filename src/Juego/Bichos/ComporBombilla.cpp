// The fixed lamp and the alarm beacon: configuration, events and per-tick logic.
#include <cmath>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/GraficosEscenarioMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The bit a lit lamp sets in its owner's first object mask: something enemies may attack.
constexpr uint32_t MASCARA_A_ATACABLE = 0x2;
constexpr double UNIDADES_POR_GRADO = 4294967296.0 / 360.0;
constexpr double PI = 3.14159265358979323846;

void Enciende(Luz* luz, bool encendida)
{
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->Enciende(luz, encendida);
}

void Acepta(void* parametro)
{
    if (parametro != nullptr) *static_cast<uint8_t*>(parametro) = 1;
}

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return ((GrabaCargaValor(d, campos, f) != 0) || ...) ? 1 : 0;
}

}  // namespace

// ---- Lamp -------------------------------------------------------------------------------

ComporBombilla::~ComporBombilla()
{
    Libera();
    DestruyeBase();
}

void ComporBombilla::LimpiaCampos()
{
    girando = parpadeante = conFoco = rota = rompible = 0;
    encendida = 1;
    indiceDestrozo = -1;
    velGiro = indiceParpadeo = cuentaParpadeo = 0;
    radioLuz = 64.0f;
    radioGiro = 0.0f;
    std::memset(destrozoAsociado, 0, sizeof destrozoAsociado);
    anguloGiro = 0;
    objetivo = {};
}

uint8_t ComporBombilla::Libera()
{
    const uint8_t era = Compor::Libera();
    if (luz != nullptr) QuitaLuzMundo(luz);
    luz = nullptr;
    return era;
}

int32_t ComporBombilla::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    const NodoDatos* target = nodo != nullptr ? nodo->GetHijo("POS_TARGET_LUZ") : nullptr;
    if (target != nullptr) {
        float p[3] = {};
        target->ComoVector3(p);
        objetivo = {p[0], p[1], p[2]};
        radioLuz = nodo->GetFloat("RADIO_LUZ", 64.0f);
    }
    if (nodo != nullptr) {
        velGiro = nodo->GetInt("VEL_GIRO", 0);
        girando = velGiro != 0 ? 1 : 0;
        parpadeante = nodo->GetBool("PARPADEANTE", false) ? 1 : 0;
        if (parpadeante != 0) {
            cuentaParpadeo = kParpadeo[indiceParpadeo];
            indiceParpadeo = (indiceParpadeo + 1) % NUM_PARPADEOS;
        }
        conFoco = nodo->GetBool("CON_FOCOGRAFICO", false) ? 1 : 0;
        nodo->GetCadena("DESTROZO_ASOCIADO", destrozoAsociado, sizeof destrozoAsociado, "");
    }
    if (target == nullptr) {
        Libera();
        return 1;
    }
    rompible = nodo->GetBool("ROMPIBLE", false) ? 1 : 0;
    return 0;
}

void ComporBombilla::CambiaDestrozo(bool estado)
{
    if (dueno != nullptr && indiceDestrozo != -1)
        CambiaGraficoEscenarioMundo(dueno->GetEscenario(), indiceDestrozo, estado);
}

int32_t ComporBombilla::SetDueno(Bicho* nuevoDueno)
{
    if (ComporConGrabacion::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    if (luz == nullptr) luz = CreaLuzMundo(dueno->GetNombre(), conFoco != 0);
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) {
        cara->SetPosicion(luz, dueno->GetEscenario(), dueno->GetPosicion(), objetivo, radioLuz);
        cara->Enciende(luz, true);
    }
    dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_ATACABLE);
    if (destrozoAsociado[0] != '\0') {
        indiceDestrozo = GetIndiceGraficoEscenarioMundo(dueno->GetEscenario(), destrozoAsociado);
        CambiaDestrozo(true);
    }
    if (girando != 0) {
        const Vector3D& p = dueno->GetPosicion();
        const float dx = objetivo.x - p.x, dy = objetivo.y - p.y, dz = objetivo.z - p.z;
        radioGiro = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return 0;
}

void ComporBombilla::Actualiza()
{
    if (!inicializado || rota != 0) return;
    CaraLuces* cara = GetCaraLuces();
    if (girando != 0) {
        anguloGiro += uint32_t(int64_t(std::lround(double(velGiro) * UNIDADES_POR_GRADO)));
        const double a = double(int32_t(anguloGiro)) * PI / 2147483648.0;
        const Vector3D mira{objetivo.x + float(std::cos(a)) * radioGiro, objetivo.y + float(std::sin(a)) * radioGiro,
                            objetivo.z};
        if (cara != nullptr && luz != nullptr) cara->SetDireccion(luz, mira);
    }
    if (encendida == 0 || parpadeante == 0) return;
    if (--cuentaParpadeo > 0) return;
    if (cara != nullptr && luz != nullptr) cara->Enciende(luz, !cara->IsEncendida(luz));
    cuentaParpadeo = kParpadeo[indiceParpadeo];
    indiceParpadeo = (indiceParpadeo + 1) % NUM_PARPADEOS;
}

void ComporBombilla::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_IMPACTO:
    case EVENTO_ROMPE:
        if (rompible == 0 || rota != 0) return;
        rota = 1;
        Enciende(luz, false);
        CambiaDestrozo(false);
        return;
    case EVENTO_APAGA:
        if (rota != 0) return;
        encendida = 0;
        Enciende(luz, false);
        CambiaDestrozo(false);
        Acepta(parametro);
        return;
    case EVENTO_ENCIENDE:
        if (rota != 0 || encendida != 0) return;
        encendida = 1;
        Enciende(luz, true);
        CambiaDestrozo(true);
        Acepta(parametro);
        return;
    default: return;
    }
}

int32_t ComporBombilla::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    uint8_t reservado[2] = {};
    if (Valores(d, f, &girando, &parpadeante, &conFoco, &encendida, &rota, &rompible) != 0 ||
        GrabaCargaBytes(f, d, reservado, sizeof reservado) != 0 ||
        Valores(d, f, &indiceDestrozo, &velGiro, &indiceParpadeo, &cuentaParpadeo, &radioLuz, &radioGiro) != 0)
        return 1;
    uint8_t relleno[2] = {};
    const int32_t r = GrabaCargaBytes(f, d, destrozoAsociado, TAM_DESTROZO_BOMBILLA);
    destrozoAsociado[TAM_DESTROZO_BOMBILLA - 1] = '\0';
    if (r != 0 || GrabaCargaBytes(f, d, relleno, sizeof relleno) != 0 || Valores(d, f, &anguloGiro) != 0 ||
        GrabaCargaVector(d, &objetivo, f) != 0)
        return 1;
    // The blink index walks the table, the flags are 0 or 1: anything else is no save of a lamp.
    if (d == CARGA) {
        if (indiceParpadeo < 0 || indiceParpadeo >= NUM_PARPADEOS) return 1;
        for (uint8_t b : {girando, parpadeante, conFoco, encendida, rota, rompible})
            if (b > 1) return 1;
    }
    return GrabaCargaLuz(d, &luz, f);
}

void ComporBombilla::PublicaTipo()
{
    ComporConGrabacion::PublicaTipo();
    // The world keeps its lights by name: a loaded lamp finds its own again.
    if (luz == nullptr && dueno != nullptr) luz = BuscaLuzMundo(dueno->GetNombre());
}

// ---- Alarm beacon -------------------------------------------------------------------------

void ComporLuzAlarma::RecibeEvento(int32_t codigo, void*)
{
    switch (codigo) {
    case EVENTO_APAGA:
        estado = 0;
        if (dueno != nullptr) QuitaBichoListasMundo(dueno, LISTA_EJEC);
        return;
    case EVENTO_ENCIENDE:
        estado = 1;
        pulso = -10;
        if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
        return;
    default: return;
    }
}

void ComporLuzAlarma::Actualiza()
{
    if (estado != 1) return;
    nivel = pulso < 0 ? -pulso : pulso;
    pulso = pulso >= 10 ? -10 : pulso + 1;
}

void ComporLuzAlarma::PostActualiza()
{
    if (dueno != nullptr) dueno->SetTipoCompor(GetCodigoTipo(), &estado, sizeof estado);
}

int32_t ComporLuzAlarma::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &estado, &pulso) != 0) return 1;
    return (estado != 0 && estado != 1) || pulso < -10 || pulso > 10 ? 1 : 0;
}
