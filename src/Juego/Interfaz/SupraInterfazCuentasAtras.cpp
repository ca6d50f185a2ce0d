// The countdown elements of the interface object: reading them, the mission events and presses
// that show and hide them, the clock they start, their descriptors and their saved form.
#include <algorithm>
#include <cstring>

#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t LARGO_TEXTO = 32;

uint32_t LeeCodigo(const NodoDatos& entrada, const char* clave)
{
    char texto[LARGO_TEXTO + 1] = {};
    entrada.GetCadena(clave, texto, sizeof texto, "");
    return CodigoEvento(texto);
}

bool IsReloj(int32_t elemento) { return elemento > 0 && elemento == GetIndiceElementoInterfaz(ELEMENTO_RELOJ); }

}  // namespace

void SupraInterfaz::LeeCuentasAtras(const NodoDatos* seccion)
{
    const NodoDatos* supra = seccion ? seccion->GetHijo("SUPRAINTERFAZ") : nullptr;
    const NodoDatos* lista = supra ? supra->GetHijo("ELEMENTOS") : nullptr;
    if (!lista) return;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* entrada = lista->GetHijoIndice(i);
        if (!entrada) continue;
        ElementoCuentaAtras e;
        char texto[LARGO_TEXTO + 1] = {};
        entrada->GetCadena("ELEM", texto, sizeof texto, "");
        if (texto[0]) {
            e.elemento = std::max<int32_t>(GetIndiceElementoInterfaz(texto), 0);
            if (e.elemento > 0) RegistraElemento(0, DUENO_PRINCIPAL, e.elemento);
        }
        e.eventoInicializa = LeeCodigo(*entrada, "EVENTO_INICIALIZA");
        e.eventoFinaliza = LeeCodigo(*entrada, "EVENTO_FINALIZA");
        e.eventoLanza = LeeCodigo(*entrada, "EVENTO_LANZA");
        char condicion[LARGO_TEXTO + 1] = {};
        entrada->GetCadena("CONDICION_DESBLOQUEO", condicion, sizeof condicion, "");
        if (condicion[0]) {
            e.bloqueado = 1;
            e.condicion = entorno->GetIndiceCondicion(condicion);
        }
        const int32_t segundos = GetSegundosCuentaAtras(*entrada, entorno->GetDificultad());
        e.minutos = segundos / 60;
        e.segundos = segundos % 60;
        e.conMinutos = e.minutos > 0 ? 1 : 0;
        float xyz[3] = {};
        entrada->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
        e.posicion = Vector3D{xyz[0], xyz[1], xyz[2]};
        char escenario[LARGO_TEXTO + 1] = {};
        entrada->GetCadena("ESC", escenario, sizeof escenario, "");
        if (escenario[0]) e.poligono = entorno->GetPoligonoBajoPunto(escenario, e.posicion);
        cuentasAtras.push_back(e);
    }
}

void SupraInterfaz::ProcesaEventoMision(uint32_t evento)
{
    if (evento == 0) return;
    for (ElementoCuentaAtras& e : cuentasAtras) {
        if (evento == e.eventoInicializa && !e.visible && !e.iniciado) {
            if (!GetEnvioOrdenesPaneles().IsControlLocalPermitido()) e.bloqueado = 1;
            e.visible = e.iniciado = 1;
            grupoAdicionalesVisible = 1;
            if (layout) layout->SetGrupoVisible(GRUPO_ADICIONALES, interfazVisible != 0);
            if (IsReloj(e.elemento)) entorno->IniciaCuentaAtras(e.minutos, e.segundos, e.decimas, e.eventoLanza);
        } else if (evento == e.eventoLanza) {
            if (GetAccionCuentaAtras(e.elemento) == 0) e.visible = 0;
        } else if (evento == e.eventoFinaliza && e.visible) {
            e.visible = 0;
        }
    }
}

void SupraInterfaz::PulsaCuentaAtras(int32_t elemento)
{
    if (elemento <= 0 || IsReloj(elemento)) return;
    for (ElementoCuentaAtras& e : cuentasAtras) {
        if (e.elemento != elemento) continue;
        if (e.eventoLanza != 0) {
            if (!subInterfaces.empty()) {
                Orden orden;
                orden.SetTipo(V_LANZA_EVENTO);
                if (ParametrosEvento* p = orden.Get<ParametrosEvento>()) p->valor = int32_t(e.eventoLanza);
                subInterfaces.front()->EnviaOrden(orden, 0);
            }
            e.visible = 0;
        }
        if (const int32_t accion = GetAccionCuentaAtras(elemento); accion != 0) {
            accionModal = GetAccionCursor(accion);
            accionModalActiva = 1;
            elementoModal = elemento;
            e.visible = 1;
            if (e.poligono && entorno->IsVisorEnRatonConEscenario())
                entorno->SitiaActivo(e.posicion, GetEscenarioDeSuelo(e.poligono));
        }
    }
}

void SupraInterfaz::TerminaAccionModal(uint8_t exito)
{
    for (ElementoCuentaAtras& e : cuentasAtras)
        if (e.elemento == elementoModal) e.visible = exito ? 0 : 1;
    accionModalActiva = 0;
}

void SupraInterfaz::OcultaRadioParacaidas()
{
    const int32_t radio = GetIndiceElementoInterfaz("RADIO_PARACAIDAS");
    for (ElementoCuentaAtras& e : cuentasAtras)
        if (e.elemento == radio) e.visible = 0;
}

void SupraInterfaz::ActualizaDesbloqueos()
{
    for (ElementoCuentaAtras& e : cuentasAtras) {
        if (!e.bloqueado || !GetEnvioOrdenesPaneles().IsControlLocalPermitido()) continue;
        if (e.condicion >= 0 && entorno->IsCondicionCumplida(e.condicion)) e.bloqueado = 0;
    }
}

void SupraInterfaz::LlenaDescriptoresCuentasAtras(DescriptorElemento* d, int32_t& n, int32_t maximo)
{
    for (const ElementoCuentaAtras& e : cuentasAtras) {
        if (n >= maximo) return;
        DescriptorElemento& s = d[n++];
        s = DescriptorElemento{};
        s.id = e.elemento;
        if (IsReloj(e.elemento)) {
            int32_t minutos = 0, segundos = 0, decimas = 0;
            const bool corre = entorno->GetCuentaAtras(minutos, segundos, decimas);
            s.disponible = corre && e.visible ? 1 : 0;
            s.contador = {minutos, segundos, decimas, e.conMinutos};
            // The clock stops when its element is hidden.
            if (!s.disponible && e.iniciado) entorno->ParaCuentaAtras();
        } else {
            s.disponible = e.visible;
            s.boton.estado = -1;
            s.boton.numero = -1;
            s.boton.activo = accionModalActiva && elementoModal == e.elemento ? 1 : 0;
            s.boton.apagado = e.bloqueado;
        }
    }
}

int32_t SupraInterfaz::RegistraCuentasAtras()
{
    for (const ElementoCuentaAtras& e : cuentasAtras)
        if (e.elemento > 0 && RegistraElemento(0, DUENO_PRINCIPAL, e.elemento) != 0) return 1;
    return 0;
}

int32_t SupraInterfaz::GrabaCargaCuentasAtras(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(cuentasAtras.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (ElementoCuentaAtras& e : cuentasAtras)
            if (GrabaCargaCuentaAtras(GRABA, e, flujo) != 0) return 1;
        return 0;
    }
    cuentasAtras.clear();
    // A count the bytes left cannot hold is refused before anything is made.
    if (uint64_t(cuenta) * BYTES_MINIMOS_CUENTA_ATRAS > flujo->GetRestantes()) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        ElementoCuentaAtras e;
        if (GrabaCargaCuentaAtras(CARGA, e, flujo) != 0) return 1;
        if (e.elemento < 0 || e.elemento >= NUM_IDS_ELEMENTO_INTERFAZ || e.iniciado > 1 || e.visible > 1 ||
            e.bloqueado > 1 || e.conMinutos > 1)
            return 1;
        cuentasAtras.push_back(e);
    }
    return 0;
}
